// The browser build's reference for number texts: the JavaScript engine's own conversion, whose exponent
// form gives the exact decimal digits of a double up to 100 after the point ("-1.2345000...e+2"). Linked as a
// library of the suite's JavaScript.
mergeInto(LibraryManager.library, {
    // The text into out (size bytes at most, UTF-8); its length in bytes.
    jsExponentialInto: function(value, out, size) {
        const text = value.toExponential(100);
        stringToUTF8(text, out, size);
        return lengthBytesUTF8(text);
    },
});
