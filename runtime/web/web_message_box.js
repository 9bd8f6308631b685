// The page's side of the message box (web_message_box.cpp): a modal <dialog>, shown one box at a time.
// Linked as a library of the page's JavaScript.
mergeInto(LibraryManager.library, {
    // A box with its prompt, title, row of buttons (the style's low three bits) and icon (16: the stop sign).
    // The page cannot wait for the answer: the box is queued behind any box still open, and returns at once.
    webShowBox: function(prompt, promptSize, title, titleSize, buttons, icon) {
        const rows = [
            [['OK', 1]],
            [['OK', 1], ['Отмена', 2]],
            [['Прервать', 3], ['Повторить', 4], ['Пропустить', 5]],
            [['Да', 6], ['Нет', 7], ['Отмена', 2]],
            [['Да', 6], ['Нет', 7]],
            [['Повторить', 4], ['Отмена', 2]],
        ];
        const box = {
            prompt: UTF8ToString(prompt, promptSize),
            title: UTF8ToString(title, titleSize),
            buttons: rows[buttons] || rows[0],
            icon: icon,
        };
        const queue = Module['rcBoxes'] || (Module['rcBoxes'] = []);
        queue.push(box);
        if (queue.length > 1) {
            return; // it comes when the one before it is closed
        }
        const dialog = document.getElementById('rc-box');
        const showNext = function() {
            const next = Module['rcBoxes'][0];
            document.getElementById('rc-box-title').textContent = next.title;
            document.getElementById('rc-box-text').textContent = next.prompt;
            document.getElementById('rc-box-icon').hidden = next.icon !== 16;
            const row = document.getElementById('rc-box-buttons');
            row.replaceChildren();
            // (No destructuring here: the toolchain's library processing takes it apart.)
            for (const pair of next.buttons) {
                const button = document.createElement('button');
                button.type = 'button';
                button.textContent = pair[0];
                button.value = pair[1];
                button.addEventListener('click', function() {
                    dialog.rcDone();
                });
                row.appendChild(button);
            }
            dialog.rcFocusBefore = dialog.open ? dialog.rcFocusBefore : document.activeElement;
            if (!dialog.open) {
                dialog.showModal();
            }
            row.firstChild.focus();
        };
        if (!dialog.rcDone) {
            // A box leaves the queue the moment it is answered, not when the dialog's close event comes a task
            // later: a box asked for in between (by a key typed at once) would wait for that event, unseen.
            dialog.rcDone = function() {
                const waiting = Module['rcBoxes'];
                waiting.shift();
                if (waiting.length > 0) {
                    showNext();
                    return;
                }
                dialog.close();
                const before = dialog.rcFocusBefore;
                if (before && before.isConnected) {
                    before.focus();
                }
            };
            dialog.addEventListener('cancel', function(event) {
                event.preventDefault();
                dialog.rcDone();
            });
            // Where the browser lets Escape close the dialog regardless, a box still waiting is shown again.
            dialog.addEventListener('close', function() {
                if (Module['rcBoxes'].length > 0 && !dialog.open) {
                    showNext();
                }
            });
        }
        showNext();
    },
});
