// The site's page: registers the worker that keeps the site for offline use (sw.js), and says, outside the
// window, when a newer version than the page's own has come, with a button that loads it. The page never
// reloads by itself, so nothing typed is lost unless the user chooses.
(() => {
    const BUILD = '@BUILD@';
    const CHECK_EVERY = 60 * 60 * 1000;
    if (!('serviceWorker' in navigator)) {
        return;
    }
    const workers = navigator.serviceWorker;
    const tell = () => {
        const notice = document.getElementById('rc-update');
        if (notice.firstChild) {
            return;
        }
        const text = document.createElement('span');
        text.textContent = 'Доступна новая версия калькулятора.';
        const load = document.createElement('button');
        load.type = 'button';
        load.textContent = 'Обновить';
        load.addEventListener('click', () => location.reload());
        notice.replaceChildren(text, load);
    };
    const ask = () => {
        if (workers.controller) {
            workers.controller.postMessage('build');
        }
    };
    workers.addEventListener('message', (event) => {
        if (event.data && event.data.build && event.data.build !== BUILD) {
            tell();
        }
    });
    // A new worker takes over as soon as it has kept its version: the page asks it which that is.
    workers.addEventListener('controllerchange', ask);
    ask();
    workers.register('sw.js', { updateViaCache: 'none' }).then((registration) => {
        // When the page is shown again, and now and then while it stays open; offline, the next time.
        const check = () => registration.update().catch(() => {});
        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible') {
                check();
            }
        });
        setInterval(check, CHECK_EVERY);
    }, () => {});
})();
