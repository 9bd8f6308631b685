// The page's side of a window (web_form.cpp): its element and its controls' elements, their texts, colours
// and places, and their events back to the program. Linked as a library of the page's JavaScript.
//
// Texts come as UTF-8 with their length in bytes. A window's element has the window's name for its id, and
// each control's element the control's name.
mergeInto(LibraryManager.library, {
    // A window is made hidden, as on the desktop, until it is shown: the page then works out its style once,
    // with its font. The control kinds and events are the program's own codes, named here once for the page.
    webCreateWindow: function(name, nameSize, caption, captionSize, width, height, kinds, events) {
        Module['rcKind'] = { textBox: HEAP32[kinds >> 2], button: HEAP32[(kinds >> 2) + 1], label: HEAP32[(kinds >> 2) + 2] };
        Module['rcEvent'] = { click: HEAP32[events >> 2], change: HEAP32[(events >> 2) + 1] };
        const window = document.createElement('div');
        const title = UTF8ToString(caption, captionSize);
        window.id = UTF8ToString(name, nameSize);
        window.className = 'rc-window';
        window.setAttribute('role', 'group');
        window.setAttribute('aria-label', title);
        window.style.cssText = 'display:none;width:' + width + 'px;height:' + height + 'px';
        document.title = title;
        const screen = document.getElementById('rc-screen');
        screen.appendChild(window);
        // Laid out a control a line where the window does not fit the screen, or its captions their places.
        const narrow = matchMedia('(max-width: 759px)');
        Module['rcFollowNarrow'] = function() {
            screen.classList.toggle('rc-narrow', narrow.matches || Module['rcUnfit'] === true);
        };
        narrow.addEventListener('change', Module['rcFollowNarrow']);
        Module['rcFollowNarrow']();
    },

    // Not even the smallest size the browser draws fits the captions in their places.
    webLayOutUnfit: function() {
        Module['rcUnfit'] = true;
        Module['rcFollowNarrow']();
    },

    // One control's element: a text box an <input>, a button a <button>, a label a <label> of the control it
    // names or else a <span>. Its events call back into the window at self, with the control's index.
    webCreateControl: function(window, windowSize, self, index, kind, name, nameSize, caption, captionSize, left, top,
                               width, height, centred, framed, labelFor, labelForSize, autoSize, defaultButton,
                               defaultButtonSize, narrowOrder) {
        const parent = document.getElementById(UTF8ToString(window, windowSize));
        const text = UTF8ToString(caption, captionSize);
        const fire = function(event) {
            Module['_ringcalcWebFire'](self, index, event);
        };
        let element;
        if (kind === Module['rcKind'].textBox) {
            element = document.createElement('input');
            element.type = 'text';
            element.value = text;
            element.setAttribute('inputmode', 'decimal');
            element.setAttribute('autocomplete', 'off');
            element.setAttribute('spellcheck', 'false');
            element.addEventListener('input', function() {
                fire(Module['rcEvent'].change);
            });
            const byEnter = UTF8ToString(defaultButton, defaultButtonSize);
            element.addEventListener('keydown', function(event) {
                if (event.key === 'Enter' && byEnter) {
                    event.preventDefault();
                    document.getElementById(byEnter).click();
                }
            });
        } else if (kind === Module['rcKind'].button) {
            element = document.createElement('button');
            element.type = 'button';
            element.textContent = text;
            element.addEventListener('click', function() {
                fire(Module['rcEvent'].click);
            });
        } else {
            const names = UTF8ToString(labelFor, labelForSize);
            element = document.createElement(names ? 'label' : 'span');
            if (names) {
                element.htmlFor = names;
            }
            element.textContent = text;
            if (autoSize) {
                element.setAttribute('aria-live', 'polite');
            }
        }
        element.id = UTF8ToString(name, nameSize);
        // The classes and the place each in one assignment: the style is parsed once, not once a property.
        element.className = 'rc-control' + (autoSize ? ' rc-fit' : '') + (centred ? ' rc-centred' : '') +
                            (framed ? ' rc-framed' : '');
        let place = 'order:' + narrowOrder + ';left:' + left + 'px;top:' + top + 'px';
        if (!autoSize) {
            place += ';width:' + width + 'px;height:' + height + 'px';
        }
        element.style.cssText = place;
        parent.appendChild(element);
    },

    webRemoveWindow: function(name, nameSize) {
        const window = document.getElementById(UTF8ToString(name, nameSize));
        if (window) {
            if (window.rcSchemeWatch) {
                window.rcSchemeWatch.list.removeEventListener('change', window.rcSchemeWatch.listener);
            }
            window.remove();
        }
    },

    // The window's background as the page draws it now, as 0x00BBGGRR; -1 once the window has left the page.
    webBackground: function(name, nameSize) {
        const window = document.getElementById(UTF8ToString(name, nameSize));
        if (!window) {
            return -1;
        }
        const rgb = getComputedStyle(window).backgroundColor.match(/[0-9.]+/g);
        return rgb ? (Number(rgb[0]) | (Number(rgb[1]) << 8) | (Number(rgb[2]) << 16)) : 0xFFFFFF;
    },

    webSetColour: function(name, nameSize, colour) {
        document.getElementById(UTF8ToString(name, nameSize)).style.color =
            'rgb(' + (colour & 255) + ',' + ((colour >> 8) & 255) + ',' + ((colour >> 16) & 255) + ')';
    },

    // The window at self is told when the system's colour scheme changes, light or dark, until it leaves.
    webWatchScheme: function(name, nameSize, self) {
        const watch = {
            list: matchMedia('(prefers-color-scheme: dark)'),
            listener: function() {
                Module['_ringcalcWebRecolour'](self);
            },
        };
        watch.list.addEventListener('change', watch.listener);
        document.getElementById(UTF8ToString(name, nameSize)).rcSchemeWatch = watch;
    },

    // A control's text, as UTF-8 in memory the caller frees, its length in bytes at length.
    webText__deps: ['malloc'],
    webText: function(name, nameSize, length) {
        const element = document.getElementById(UTF8ToString(name, nameSize));
        const text = element ? (element.tagName === 'INPUT' ? element.value : element.textContent) : '';
        const size = lengthBytesUTF8(text);
        const buffer = _malloc(size + 1);
        stringToUTF8(text, buffer, size + 1);
        HEAP32[length >> 2] = size;
        return buffer;
    },

    // A box's new text is a change like any other; a label that fits itself does so by its style.
    webSetText: function(name, nameSize, text, size) {
        const element = document.getElementById(UTF8ToString(name, nameSize));
        const value = UTF8ToString(text, size);
        if (element.tagName === 'INPUT') {
            element.value = value;
            element.dispatchEvent(new Event('input'));
        } else {
            element.textContent = value;
        }
    },

    webShowWindow: function(name, nameSize) {
        document.getElementById(UTF8ToString(name, nameSize)).style.display = '';
    },

    webFocus: function(name, nameSize) {
        document.getElementById(UTF8ToString(name, nameSize)).focus();
    },

    webSetFont: function(window, windowSize, size) {
        document.getElementById(UTF8ToString(window, windowSize)).style.fontSize = size + 'px';
    },

    // What the page's style keeps of a control's place before its text, on each side (left, top, right,
    // bottom): its padding and border, as four doubles at insets.
    webInsets: function(name, nameSize, insets) {
        const style = getComputedStyle(document.getElementById(UTF8ToString(name, nameSize)));
        const sides = ['left', 'top', 'right', 'bottom'];
        for (let side = 0; side < 4; side++) {
            HEAPF64[(insets >> 3) + side] =
                parseFloat(style['padding-' + sides[side]]) + parseFloat(style['border-' + sides[side] + '-width']);
        }
    },
});
