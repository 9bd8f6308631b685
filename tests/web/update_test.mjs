// The site keeps a returning user up to date. Version 1 is served and visited; then version 2 (another page,
// the same version number, finished as the build finishes it) is served. Opened again, the new page shows on
// that open or at the latest on the reload after it, at the site's folder and at its index.html alike,
// whatever the server says of caching, with the browser kept open or closed and reopened in between; and
// offline after it. A page left open says that the new version has come and reloads only from its button.
// Usage: node update_test.mjs SITE_DIR RAW_PAGE FINISH_PAGE_PY ICON_PNG
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { test } from 'node:test';
import puppeteer from 'puppeteer-core';

import { chromiumOptions } from './chromium.mjs';

const [site1, rawPage, finishPage, icon] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'ringcalc-update-'));
process.on('exit', () => rmSync(work, { recursive: true, force: true }));

// Version 2: the same program's page with one mark more, finished into a site of its own.
const site2 = join(work, 'site2');
cpSync(site1, site2, { recursive: true });
const marked = join(work, 'page2.html');
writeFileSync(marked, readFileSync(rawPage, 'utf8').replace('<meta name="viewport"', '<meta name="rc-mark" content="2">\n<meta name="viewport"'));
execFileSync('python3', [finishPage, marked, icon, join(work, 'page2-alone.html'), '--site', site2]);
assert.notEqual(readFileSync(join(site2, 'sw.js'), 'utf8'), readFileSync(join(site1, 'sw.js'), 'utf8'), 'a changed page changes sw.js');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
// A static server of one of the two folders, sending the given Cache-Control (none where null).
async function serve(cacheControl) {
    const server = createServer((request, response) => {
        const name = request.url.split('?')[0].replace(/\/$/, '/index.html');
        try {
            const body = readFileSync(join(server.folder, name.replace(/\.\./g, '')));
            const headers = { 'Content-Type': types[extname(name)] || 'application/octet-stream' };
            if (cacheControl) {
                headers['Cache-Control'] = cacheControl;
            }
            response.writeHead(200, headers);
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    server.folder = site1;
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    server.url = `http://127.0.0.1:${server.address().port}/`;
    return server;
}

// A tab on the site; every console message it makes fails the case.
async function open(browser, url, messages) {
    const page = await browser.newPage();
    page.on('console', (message) => messages.push(message.text()));
    page.on('pageerror', (error) => messages.push(String(error)));
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForSelector('#Form1 #Command2');
    return page;
}
const versionOf = (page) => page.evaluate(() => (document.querySelector('meta[name="rc-mark"]') ? 2 : 1));
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null);
const notice = (page) => page.waitForSelector('#rc-update button', { timeout: 15000 });

for (const cacheControl of [null, 'max-age=600', 'no-cache']) {
    for (const restart of [false, true]) {
        const name = `${cacheControl || 'no Cache-Control'}, the browser ${restart ? 'closed and reopened' : 'kept open'}`;
        test(name, async () => {
            const profile = join(work, `profile-${cacheControl}-${restart}`);
            const server = await serve(cacheControl);
            const messages = [];
            let browser = await puppeteer.launch(chromiumOptions(profile));
            try {
                const first = await open(browser, server.url, messages);
                await controlled(first);
                assert.equal(await versionOf(first), 1);
                if (restart) {
                    await browser.close();
                    browser = await puppeteer.launch(chromiumOptions(profile));
                }
                server.folder = site2;
                if (!restart) {
                    // The page left open checks when it is shown again: it says so, and keeps what was typed.
                    await first.type('#Text1', '7');
                    await first.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
                    await notice(first);
                    assert.equal(await first.$eval('#Text1', (e) => e.value), '17', 'what was typed, kept');
                    assert.equal(await versionOf(first), 1, 'the open page not reloaded by itself');
                    assert.match(await first.$eval('#rc-update', (e) => e.textContent), /новая версия/);
                }
                let again = await open(browser, server.url, messages);
                if ((await versionOf(again)) === 1) {
                    await notice(again);
                    await Promise.all([again.waitForNavigation({ waitUntil: 'load' }), again.click('#rc-update button')]);
                }
                assert.equal(await versionOf(again), 2, 'the new page at the latest on the reload after the open');
                for (const url of [server.url, server.url + 'index.html']) {
                    await again.goto(url, { waitUntil: 'load' });
                    assert.equal(await versionOf(again), 2, `${url} online`);
                }
                const closed = new Promise((done) => server.close(done));
                server.closeAllConnections();
                await closed;
                await again.setOfflineMode(true);
                for (const url of [server.url, server.url + 'index.html']) {
                    await again.goto(url, { waitUntil: 'load' });
                    await again.waitForSelector('#Form1 #Command2');
                    assert.equal(await versionOf(again), 2, `${url} offline`);
                }
                assert.deepEqual(messages, [], 'console messages');
            } finally {
                await browser.close();
                if (server.listening) {
                    server.close();
                    server.closeAllConnections();
                }
            }
        });
    }
}
