// The page's side of the program's end (web_program.cpp). Linked as a library of the page's JavaScript.
mergeInto(LibraryManager.library, {
    // The program has ended: its window leaves the page, which says so in a heading that takes the focus, so
    // that a screen reader reads it where the window was; the page closes where the browser lets it.
    webEnd: function() {
        const dialog = document.getElementById('rc-box');
        if (dialog.open) {
            Module['rcBoxes'] = [];
            dialog.close();
        }
        const ended = document.createElement('h1');
        ended.id = 'rc-ended';
        ended.tabIndex = -1;
        ended.textContent = 'Программа завершена. Страницу можно закрыть.';
        document.getElementById('rc-screen').replaceChildren(ended);
        ended.focus();
        if (window.opener || history.length === 1) {
            window.close();
        }
    },

    // The one line a program that cannot start, or cannot go on, leaves in the page, where its user looks.
    webTellFailure: function(line, length) {
        const failure = document.createElement('p');
        failure.id = 'rc-failure';
        failure.setAttribute('role', 'alert');
        failure.textContent = UTF8ToString(line, length);
        document.getElementById('rc-screen').appendChild(failure);
    },
});
