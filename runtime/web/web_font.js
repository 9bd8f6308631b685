// The page's side of the window's font (web_font.cpp): the page's sizes, and a measure of texts for the font
// rule. Linked as a library of the page's JavaScript.
mergeInto(LibraryManager.library, {
    // The page's own size for its text, in CSS pixels.
    webPageFontSize: function() {
        return parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
    },

    // The smallest size the browser draws text at: a user's minimum font size raises any smaller one, in the
    // computed style, though not on a canvas.
    webSmallestFontSize: function() {
        const probe = document.createElement('span');
        probe.style.fontSize = '1px';
        document.body.appendChild(probe);
        const size = parseFloat(getComputedStyle(probe).fontSize) || 1;
        probe.remove();
        return size;
    },

    // A text's advance (in the layout's units, 1/64 of a pixel, rounded up) in the window's family at a size,
    // and a line's height there (the font's ascent and descent, the same for any text) as a double at
    // lineHeight, from a canvas: measuring there lays nothing out, so the page's first layout is left to its
    // first paint. The canvas's font is set only when the size changes; the family is the page's own, which
    // the window inherits. A canvas off the page measures the same and is quicker to make; an older browser
    // has only the page's own.
    webMeasure: function(text, length, size, lineHeight) {
        if (!Module['rcCanvas']) {
            const surface = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1) : document.createElement('canvas');
            Module['rcCanvas'] = surface.getContext('2d');
            Module['rcFamily'] = getComputedStyle(document.documentElement).fontFamily;
        }
        const canvas = Module['rcCanvas'];
        if (Module['rcSize'] !== size) {
            Module['rcSize'] = size;
            canvas.font = size + 'px ' + Module['rcFamily'];
        }
        const metrics = canvas.measureText(UTF8ToString(text, length));
        HEAPF64[lineHeight >> 3] = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
        return Math.ceil(metrics.width * 64) / 64;
    },
});
