// Keeps the site for use offline, one version at a time. The cache is named by the hash of what it keeps, so
// any change of the site changes this file, and the browser installs the new worker at the next visit or
// check. The page is answered from the cache at once; a new version is fetched behind it, and the page that
// is open says so and loads it only when the user asks (update.js).
const BUILD = '@BUILD@';
const CACHE = 'ringcalc-' + BUILD;
const PAGE = 'index.html';
// The page, its manifest and the icons the manifest names (written in at build time, a space between two).
const FILES = [PAGE, 'manifest.webmanifest', ...'@ICONS@'.split(' ')];

// Every file is fetched past the browser's HTTP cache, whatever the server says of caching, and what is
// fetched is what answers from then on. A page of another build (the site changed again meanwhile) fails
// the install; the next check brings that build's worker.
async function keep() {
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map(async (file) => {
        const response = await fetch(file, { cache: 'reload' });
        if (!response.ok) {
            throw new Error(`${file}: ${response.status}`);
        }
        if (file === PAGE && !(await response.clone().text()).includes(BUILD)) {
            throw new Error(`${file}: not of build ${BUILD}`);
        }
        await cache.put(file, response);
    }));
}

self.addEventListener('install', (event) => {
    event.waitUntil(keep().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
        .then(() => self.clients.claim()));
});

// The site's folder and its index.html are one page, answered alike.
function keyOf(request) {
    const url = new URL(request.url);
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin) {
        return null;
    }
    return url.pathname === scope.pathname || url.pathname === scope.pathname + PAGE ? PAGE : url.pathname;
}

self.addEventListener('fetch', (event) => {
    const key = event.request.method === 'GET' ? keyOf(event.request) : null;
    if (key === null) {
        return;
    }
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(key, { ignoreSearch: true }))
        .then((hit) => hit || fetch(event.request)));
});

// The page asks which build the worker keeps, to tell whether a newer one than its own has come.
self.addEventListener('message', (event) => {
    if (event.data === 'build' && event.source) {
        event.source.postMessage({ build: BUILD });
    }
});
