// The browser build in Debian's headless Chromium: the menu is drawn, a tap on Play starts
// the game, a swipe reaches the level, and the saves written before a reload are there after;
// after one visit the game starts offline, and a new build replaces the cached one, saves kept;
// a damaged save file in IndexedDB is passed over with a warning and the game still starts;
// on a slow link the loading bar follows the bytes and is full before the first frame;
// phones, tablets and a phone on its side with a notch are filled edge to edge, buttons inside
// the safe area, big enough for a finger, texts big enough to read; of two tabs only one writes
// the saves, and no tab writes an older save set over a newer one or removes files it did not;
// a fault after the start shows a failure screen and leaves the saves as they were; the page
// asks that its storage be kept, and files go out as downloads and come in through a picker.
// Run by scripts/web-test.sh, which builds and serves a copy of the site (RUVA_WEB_URL, its
// folder RUVA_WEB_SITE).
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const require = createRequire(fileURLToPath(new URL('../../web/test/package.json', import.meta.url)));
const { chromium } = require('playwright-core');

const url = process.env.RUVA_WEB_URL ?? 'http://127.0.0.1:8080/';
const site = process.env.RUVA_WEB_SITE;
const kSaveFiles = ['gld.kfd', 'sl.kfd', 'tsk.kfd', 'beq.kfd', 'prefs.txt'];
const kDataFolder = '/data/ruvalife/';
const kMenu = 0;
const kLevel = 2;

let browser;
let context;
let page;
const log = [];

// Storage faults the page can be given before the game loads, chosen by localStorage
// 'ruvaFault' so a reload can bring one or clear it: 'missing' (no IndexedDB), 'refused' (it
// refuses to open, as in some private modes), 'silent' (it never answers), 'quota' (every
// write is over the quota), 'midway' (the second write of each write-back fails).
function storageFaults() {
    const fault = () => localStorage.getItem('ruvaFault');
    const factory = window.indexedDB;
    const open = IDBFactory.prototype.open;
    // For the test's own look at what IndexedDB holds, past every fault.
    window.ruvaRealIndexedDb = { open: (...args) => open.apply(factory, args) };
    Object.defineProperty(window, 'indexedDB', {
        configurable: true,
        get: () => (fault() === 'missing' ? undefined : factory),
    });
    IDBFactory.prototype.open = function (...args) {
        if (fault() === 'silent') {
            return {};
        }
        if (fault() === 'refused') {
            const request = { error: new DOMException('refused', 'InvalidStateError') };
            setTimeout(() => request.onerror?.({ target: request, preventDefault() {} }), 10);
            return request;
        }
        return open.apply(this, args);
    };
    const put = IDBObjectStore.prototype.put;
    let puts = 0;
    IDBObjectStore.prototype.put = function (...args) {
        if (fault() === 'quota' || (fault() === 'midway' && ++puts % 2 === 0)) {
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        }
        return put.apply(this, args);
    };
}

// A browser without Web Locks ('channel': tabs agree over a BroadcastChannel) or without
// either ('none': every tab owns the saves).
function tabAgreement(ways) {
    Object.defineProperty(Navigator.prototype, 'locks', { configurable: true, get: () => undefined });
    if (ways === 'none') {
        window.BroadcastChannel = undefined;
    }
}

const kPhone = { width: 390, height: 844 };

// A touch screen device (a portrait phone unless `viewport` says otherwise), with its own
// storage and service workers; `safeArea` (CSS pixels) stands in for a notch and a home bar;
// `tabs` takes the ways tabs agree on the saves' owner away (tabAgreement).
async function newPhone(locale = 'en-US', viewport = kPhone, safeArea = null, tabs = null) {
    await context?.close();
    context = await browser.newContext({
        viewport,
        deviceScaleFactor: 2,
        hasTouch: true,
        isMobile: true,
        locale,
    });
    await context.addInitScript(storageFaults);
    if (safeArea) {
        await context.addInitScript((inset) => { window.ruvaSafeAreaOverride = inset; }, safeArea);
    }
    if (tabs) {
        await context.addInitScript(tabAgreement, tabs);
    }
    page = await newTab();
}

// Another page of the same browser: same storage, same locks.
async function newTab() {
    const tab = await context.newPage();
    tab.on('console', (message) => log.push(message.text()));
    tab.on('pageerror', (error) => log.push('page error: ' + error.message));
    return tab;
}

before(async () => {
    browser = await chromium.launch({
        executablePath: process.env.RUVA_CHROMIUM ?? '/usr/bin/chromium',
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    await newPhone();
});

after(async () => {
    await browser?.close();
});

function failWithLog(error) {
    error.message += '\n--- page log ---\n' + log.slice(-40).join('\n');
    throw error;
}

// Loads (or reloads) the page (or another tab) and waits for the first frame; gives its time
// since navigation.
async function open(reload, tab = page) {
    if (reload) {
        await tab.reload();
    } else {
        await tab.goto(url);
    }
    return started(tab);
}

// Waits for the first frame of the page just navigated to; gives its time since navigation.
async function started(tab) {
    await tab.waitForFunction(
        () => window.ruvaFirstFrameMs !== undefined || document.querySelector('#loading.failed'),
        null, { timeout: 90000 });
    const failed = await tab.locator('#loading.failed').count();
    assert.equal(failed, 0, 'the page reports: ' + (await tab.locator('#status').textContent()));
    return tab.evaluate(() => window.ruvaFirstFrameMs);
}

const scene = () => page.evaluate(() => Module._ruva_active_scene());

// The save files as the game's data folder holds them (hex strings; null when missing).
function saves(tab = page) {
    return tab.evaluate((names) => {
        const out = {};
        for (const name of names) {
            const bytes = Module.ruvaStorage.readFile(name);
            out[name] = bytes ? Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('') : null;
        }
        return out;
    }, kSaveFiles);
}

// The same files as IndexedDB holds them, read past the game; `names` may lead into
// subfolders.
function savedInIndexedDb(names = kSaveFiles) {
    return page.evaluate((names) => new Promise((resolve, reject) => {
        const request = (window.ruvaRealIndexedDb ?? indexedDB).open('/data');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
            const store = request.result.transaction('FILE_DATA').objectStore('FILE_DATA');
            const out = {};
            let left = names.length;
            for (const name of names) {
                const get = store.get('/data/ruvalife/' + name);
                get.onsuccess = () => {
                    const entry = get.result;
                    // IDBFS keeps the bytes in a signed array.
                    out[name] = entry && entry.contents
                        ? Array.from(entry.contents, (b) => (b & 255).toString(16).padStart(2, '0')).join('')
                        : null;
                    if (--left === 0) resolve(out);
                };
                get.onerror = () => reject(get.error);
            }
        };
    }), names);
}

// Where the game's shown buttons and texts are (UiSurvey: screen pixels from the canvas's
// top-left corner); with `hiddenToo`, those of hidden windows as well.
function survey(hiddenToo = false) {
    return page.evaluate((hidden) => {
        Module._ruva_ui_survey(hidden ? 1 : 0);
        return window.ruvaUiSurvey;
    }, hiddenToo);
}

// The canvas's screen pixels per CSS pixel and its place on the page.
async function canvasGeometry() {
    const box = await page.locator('#canvas').boundingBox();
    const pixels = await page.evaluate(() => document.getElementById('canvas').width);
    return { box, ratio: pixels / box.width };
}

// The page point at the centre of the shown button `name` ("PlayBtn"); null when not shown.
async function buttonCentre(name) {
    const { box, ratio } = await canvasGeometry();
    const found = (await survey()).buttons.find((b) => b.name.split('/')[0] === name);
    if (!found) return null;
    const [x, y, w, h] = found.rect;
    return { x: box.x + (x + w / 2) / ratio, y: box.y + (y + h / 2) / ratio };
}

// A point of the screen by its share of the width and the height.
async function screenPoint(fx, fy) {
    const box = await page.locator('#canvas').boundingBox();
    return { x: box.x + box.width * fx, y: box.y + box.height * fy };
}

async function tapButton(name) {
    const at = await buttonCentre(name);
    assert.ok(at, `${name} is not on the screen`);
    await page.touchscreen.tap(at.x, at.y);
}

// A finger drag as the touch screen reports it: down, a few moves, up.
async function swipe(from, to, steps = 8) {
    const cdp = await context.newCDPSession(page);
    const send = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await send('touchStart', [from]);
    for (let i = 1; i <= steps; ++i) {
        await page.waitForTimeout(16);
        const t = i / steps;
        await send('touchMove', [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }]);
    }
    await send('touchEnd', []);
    await cdp.detach();
}

// A finger drag along straight legs ([dx, dy] CSS pixels each, y downward) in even moves,
// the whole drag within about `ms` milliseconds, as one touch; gives the time it took from
// the touch down to the lift. The moves go out without waiting for each to be handled (the
// browser takes them in order), so that a quick drag stays quick.
async function drag(from, legs, ms, movesPerLeg = 8) {
    const cdp = await context.newCDPSession(page);
    const send = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    const sent = [send('touchStart', [from])];
    const started = Date.now();
    const at = { ...from };
    for (const [dx, dy] of legs) {
        for (let i = 0; i < movesPerLeg; ++i) {
            await new Promise((resolve) => setTimeout(resolve, ms / (legs.length * movesPerLeg)));
            at.x += dx / movesPerLeg;
            at.y += dy / movesPerLeg;
            sent.push(send('touchMove', [{ ...at }]));
        }
    }
    sent.push(send('touchEnd', []));
    await Promise.all(sent);
    const took = Date.now() - started;
    await cdp.detach();
    return took;
}

// The running scene's state dump.
function stateDump() {
    return page.evaluate(() => {
        Module._ruva_state_dump();
        return window.ruvaStateDump;
    });
}

// The components of the running scene's state dump that have every one of `keys`.
async function dumpedComponents(...keys) {
    const dump = await stateDump();
    const found = [];
    const visit = (object) => {
        for (const component of object.components ?? []) {
            if (keys.every((key) => key in component)) found.push(component);
        }
        (object.children ?? []).forEach(visit);
    };
    (dump.objects ?? []).forEach(visit);
    return found;
}

// Runs `analyse` in the page on the screenshot `png` decoded to its pixels (an ImageData: data,
// width, height) and gives its result; the pixels never leave the page.
function onPixels(png, analyse) {
    return page.evaluate(async ([base64, source]) => {
        const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
        const image = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(image.width, image.height);
        const g = canvas.getContext('2d');
        g.drawImage(image, 0, 0);
        const pixels = g.getImageData(0, 0, image.width, image.height);
        return new Function(`return (${source})`)()(pixels);
    }, [png.toString('base64'), analyse.toString()]);
}

// Distinct colours on a grid over a PNG screenshot, counted in the page.
function colours(png) {
    return onPixels(png, ({ data, width, height }) => {
        const seen = new Set();
        for (let y = 0; y < height; y += 7) {
            for (let x = 0; x < width; x += 7) {
                const i = (y * width + x) * 4;
                seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
            }
        }
        return seen.size;
    });
}

async function waitForScene(predicate, what) {
    const deadline = Date.now() + 30000;
    let now = await scene();
    while (!predicate(now)) {
        assert.ok(Date.now() < deadline, `${what}: still on scene ${now}`);
        await page.waitForTimeout(100);
        now = await scene();
    }
    return now;
}

test('the menu is drawn, play and a swipe reach the level, the saves survive a reload', async () => {
    try {
        const firstFrame = await open(false);
        console.log(`first menu frame ${Math.round(firstFrame)} ms after navigation`);
        assert.equal(await scene(), kMenu);
        assert.ok(await page.evaluate(() => Module.ruvaStorage.loaded), 'IndexedDB mount did not load');
        const fresh = await saves();
        await page.waitForTimeout(500);
        const shot = await page.screenshot();
        const menuColours = await colours(shot);
        assert.ok(menuColours >= 8, `the menu looks blank (${menuColours} colours)`);
        assert.ok(await page.locator('#loading.done').count() === 1, 'the loading indicator is still up');

        await tapButton('PlayBtn');
        await waitForScene((s) => s !== kMenu, 'play was tapped');
        await reachLevel();
        const centre = await screenPoint(0.5, 0.5);
        const above = await screenPoint(0.5, 0.25);
        await page.waitForTimeout(500);
        await swipe(centre, above);
        await page.waitForTimeout(1000);
        assert.equal(await scene(), kLevel);
        const levelColours = await colours(await page.screenshot());
        assert.ok(levelColours >= 8, `the level looks blank (${levelColours} colours)`);

        await page.evaluate(() => Module.ruvaStorage.settled());
        const before = await saves();
        assert.ok(before['sl.kfd'], 'no progress file was saved');
        // A reload that lost the saves would start from the fresh state again.
        assert.notDeepEqual(before, fresh, 'playing saved nothing');
        assert.deepEqual(await savedInIndexedDb(), before, 'IndexedDB lags behind the data folder');

        await open(true);
        assert.equal(await scene(), kMenu);
        const afterReload = await saves();
        for (const name of kSaveFiles) {
            assert.equal(afterReload[name], before[name], `${name} changed across the reload`);
        }
    } catch (error) {
        failWithLog(error);
    }
});

// The hero stands at the start with exits right and left only; a drag that starts up or
// down moves nobody, so every turn it gives is still waiting when the drag ends.
test('each turn of one drag reaches the hero in order, the whole drag within 0.3 s', async () => {
    const kUp = 1, kRight = 2, kDown = 3, kLeft = 4;
    const cases = [
        { name: 'down, right, 80 px a leg', legs: [[0, 80], [80, 0]], turns: [kDown, kRight] },
        { name: 'up, left, down, 130 px a leg', legs: [[0, -130], [-130, 0], [0, 130]],
            turns: [kUp, kLeft, kDown] },
        { name: 'down, left, up, right, 80 px a leg', legs: [[0, 80], [-80, 0], [0, -80], [80, 0]],
            turns: [kDown, kLeft, kUp, kRight] },
    ];
    try {
        await newPhone();
        await open(false);
        await tapButton('PlayBtn');
        await waitForScene((s) => s !== kMenu, 'play was tapped');
        await reachLevel();
        const deadline = Date.now() + 30000;
        // The intro goes by itself; a tutorial hint (it may come just before or after the
        // intro goes) waits for its Next button. The round is on once neither is left.
        for (let calm = 0; calm < 3;) {
            assert.ok(Date.now() < deadline, 'the round did not start');
            const next = await buttonCentre('NextBtn');
            if (next) await page.touchscreen.tap(next.x, next.y);
            const running = (await dumpedComponents('onPause'))[0]?.onPause === false;
            calm = running && !next ? calm + 1 : 0;
            await page.waitForTimeout(300);
        }
        const from = await screenPoint(0.5, 0.45);
        for (const c of cases) {
            const framesBefore = (await stateDump()).frame;
            const took = await drag(from, c.legs, 300);
            const frames = (await stateDump()).frame - framesBefore;
            console.log(`${c.name}: the drag took ${took} ms, ${frames} frames`);
            await page.waitForTimeout(300);
            const [hero] = (await dumpedComponents('wish', 'travel')).filter((h) => h.heroNum === 1);
            assert.ok(hero, 'no hero in the state dump');
            assert.equal(hero.travel, 0, `${c.name}: the hero moved`);
            assert.deepEqual([hero.wish, ...hero.wishesThen], c.turns, c.name);
        }
    } catch (error) {
        failWithLog(error);
    }
});

test('the picture comes back after the browser takes the GL context away', async () => {
    try {
        await open(false);
        await page.evaluate(() => {
            const gl = document.getElementById('canvas').getContext('webgl2');
            window.ruvaLoseContext = gl.getExtension('WEBGL_lose_context');
            window.ruvaLoseContext.loseContext();
        });
        await page.waitForFunction(() => document.getElementById('canvas').getContext('webgl2').isContextLost());
        await page.waitForTimeout(300);
        await page.evaluate(() => window.ruvaLoseContext.restoreContext());
        await page.waitForFunction(() => !document.getElementById('canvas').getContext('webgl2').isContextLost());
        await page.waitForTimeout(800);
        const restored = await colours(await page.screenshot());
        assert.ok(restored >= 8, `the menu stays blank after the context came back (${restored} colours)`);
    } catch (error) {
        failWithLog(error);
    }
});

// Every width the loading bar's fill takes, with when (ms since navigation), from the start.
function watchLoadingBar() {
    window.ruvaBarSteps = [];
    new MutationObserver((changes) => {
        for (const change of changes) {
            if (change.target.id === 'fill') {
                window.ruvaBarSteps.push({ at: performance.now(), width: parseFloat(change.target.style.width) });
            }
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['style'] });
}

test('on a slow link the loading bar fills as the bytes arrive and is full before the first frame', async () => {
    try {
        await newPhone();
        await context.addInitScript(watchLoadingBar);
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
        // About two seconds for the whole game.
        await cdp.send('Network.emulateNetworkConditions',
            { offline: false, latency: 150, downloadThroughput: 200e3, uploadThroughput: 100e3 });
        const firstFrame = await open(false);
        const steps = await page.evaluate(() => window.ruvaBarSteps);
        // When the last byte of the script, the wasm and the content came in.
        const lastByte = await page.evaluate(() => Math.max(...performance.getEntriesByType('resource')
            .filter((r) => /ruvalife\.(js|wasm|data)$/.test(r.name)).map((r) => r.responseEnd)));
        await cdp.send('Network.emulateNetworkConditions',
            { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
        await cdp.detach();
        const widths = steps.map((s) => s.width);
        for (let i = 1; i < widths.length; ++i) {
            assert.ok(widths[i] >= widths[i - 1], `the bar went back: ${widths.join(' ')}`);
        }
        // Many small steps all the way, not a jump at the end of one file.
        const partial = widths.filter((w) => w > 0 && w < 100);
        assert.ok(partial.length >= 10, `the bar moved in ${partial.length} steps: ${widths.join(' ')}`);
        for (const [from, to] of [[0, 34], [33, 67], [66, 100]]) {
            assert.ok(partial.some((w) => w > from && w < to), `no step between ${from}% and ${to}%: ${widths.join(' ')}`);
        }
        const full = steps.find((s) => s.width === 100);
        assert.ok(full && full.at <= firstFrame, `the bar was not full before the first frame: ${widths.join(' ')}`);
        // Full only once everything is in (a few ms for the observer to hear of it).
        assert.ok(full.at >= lastByte - 5, `the bar was full at ${full.at} ms, the last byte came at ${lastByte} ms`);
    } catch (error) {
        failWithLog(error);
    }
});

const build = () => page.evaluate(() => document.querySelector('meta[name="ruva-build"]').content);
const cacheNames = () => page.evaluate(() => caches.keys());

// Taps Play and waits until the game has left the menu and written what it saves.
async function playFromMenu() {
    await tapButton('PlayBtn');
    await waitForScene((s) => s !== kMenu, 'play was tapped');
    await page.evaluate(() => Module.ruvaStorage.settled());
}

// Once play has left the menu: a new game may open on the story, whose Next button leads to
// the level; waits until the level runs and what it saved is written.
async function reachLevel() {
    const deadline = Date.now() + 30000;
    while ((await scene()) !== kLevel) {
        assert.ok(Date.now() < deadline, `the level did not start (scene ${await scene()})`);
        const next = await buttonCentre('NextBtn');
        if (next) await page.touchscreen.tap(next.x, next.y);
        await page.waitForTimeout(400);
    }
    await page.evaluate(() => Module.ruvaStorage.settled());
}

test('after one visit the game plays offline; a new build replaces it and keeps the saves', async () => {
    assert.ok(site, 'RUVA_WEB_SITE names the served site folder');
    try {
        await newPhone();
        await open(false);
        await page.evaluate(() => window.ruvaOffline);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const first = await build();
        assert.deepEqual(await cacheNames(), ['ruvalife-' + first]);
        await playFromMenu();

        await context.setOffline(true);
        await open(true);
        assert.equal(await scene(), kMenu);
        assert.equal(await build(), first);
        await playFromMenu();
        const played = await saves();
        assert.ok(played['sl.kfd'], 'no progress was saved offline');
        await context.setOffline(false);

        // A rebuild: the service worker and the page name another build.
        const next = first + '-next';
        for (const file of ['sw.js', 'index.html']) {
            const path = join(site, file);
            writeFileSync(path, readFileSync(path, 'utf8').replaceAll(first, next));
            // The compressed copies would still hold the old build.
            rmSync(path + '.gz', { force: true });
            rmSync(path + '.br', { force: true });
        }
        // This visit still runs the cached build while the new one installs beside it.
        await open(true);
        const deadline = Date.now() + 60000;
        while ((await cacheNames()).join() !== 'ruvalife-' + next) {
            assert.ok(Date.now() < deadline, `the new build did not install: ${await cacheNames()}`);
            await page.waitForTimeout(200);
        }
        // The player hears of it while this visit plays on.
        await page.waitForFunction(() => !document.getElementById('notice').hidden, null, { timeout: 20000 });
        assert.match(await notice(), /new version .* starts next time/);
        await open(true);
        assert.equal(await build(), next, 'the new build is not served');
        assert.equal(await scene(), kMenu);
        assert.deepEqual(await saves(), played, 'the saves changed with the build');
        assert.deepEqual(await savedInIndexedDb(), played, 'IndexedDB lost the saves');
    } catch (error) {
        failWithLog(error);
    }
});

// The page's language and web app manifest, with every icon the manifest lists checked in the
// page against the size it declares.
function pageAndApp() {
    return page.evaluate(async () => {
        const href = document.querySelector('link[rel="manifest"]').href;
        const manifest = await (await fetch(href)).json();
        const drawn = async (src) => {
            const image = await createImageBitmap(await (await fetch(src)).blob());
            return `${image.width}x${image.height}`;
        };
        const icons = [];
        for (const icon of manifest.icons) {
            icons.push({ purpose: icon.purpose, sizes: icon.sizes, drawn: await drawn(icon.src) });
        }
        const screenshots = [];
        for (const shot of manifest.screenshots) {
            screenshots.push({ ...shot, drawn: await drawn(shot.src) });
        }
        return { lang: document.documentElement.lang, title: document.title, manifest, icons, screenshots };
    });
}

test('the page and the home-screen app speak the browser\'s language', async () => {
    try {
        for (const [locale, lang, name] of [['en-US', 'en', 'Ruva Life'], ['ru-RU', 'ru', 'Рува Лайф']]) {
            await newPhone(locale);
            await open(false);
            const { lang: pageLang, title, manifest, icons, screenshots } = await pageAndApp();
            assert.equal(pageLang, lang);
            assert.equal(title, name);
            assert.equal(manifest.name, name);
            assert.equal(manifest.lang, lang);
            assert.equal(manifest.display, 'fullscreen');
            assert.equal(manifest.orientation, 'portrait');
            for (const icon of icons) {
                assert.equal(icon.drawn, icon.sizes, `a ${icon.purpose} icon`);
            }
            for (const size of ['192x192', '512x512']) {
                assert.ok(icons.some((i) => i.sizes === size && i.purpose === 'any'), `no ${size} icon`);
            }
            for (const size of ['192x192', '512x512']) {
                assert.ok(icons.some((i) => i.sizes === size && i.purpose === 'maskable'), `no ${size} maskable icon`);
            }
            // The richer install dialog shows two to eight phone screens, in the page's language.
            assert.ok(screenshots.length >= 2, 'fewer than two screenshots');
            for (const shot of screenshots) {
                assert.equal(shot.drawn, shot.sizes, shot.src);
                assert.equal(shot.form_factor, 'narrow', shot.src);
                assert.ok(shot.src.endsWith(`-${lang}.png`) && shot.label, shot.src);
            }
            assert.ok(await page.locator('meta[name="description"]').getAttribute('content'));
        }
    } catch (error) {
        failWithLog(error);
    }
});

const setFault = (fault) => page.evaluate((f) => (f ? localStorage.setItem('ruvaFault', f) : localStorage.removeItem('ruvaFault')), fault);
const notice = async (tab = page) => ((await tab.locator('#notice').isVisible()) ? tab.locator('#notice').textContent() : null);

// Waits until IndexedDB holds what the data folder holds.
async function caughtUp(what) {
    const deadline = Date.now() + 20000;
    while (JSON.stringify(await savedInIndexedDb()) !== JSON.stringify(await saves())) {
        assert.ok(Date.now() < deadline, `${what}: saving did not resume`);
        await page.waitForTimeout(250);
    }
}

// A first visit that plays and saves; gives what IndexedDB then holds.
async function visitAndSave(locale) {
    await newPhone(locale);
    await open(false);
    await playFromMenu();
    const held = await savedInIndexedDb();
    assert.ok(held['sl.kfd'], 'the first visit saved no progress');
    assert.equal(await notice(), null, 'the notice came without a fault');
    return held;
}

test('without working IndexedDB the game starts and plays, says so once, and the saves are kept', async () => {
    try {
        for (const [fault, locale, words] of [['missing', 'en-US', 'cannot be saved'],
            ['refused', 'ru-RU', 'не сохраняется'], ['silent', 'en-US', 'cannot be saved']]) {
            const held = await visitAndSave(locale);
            await setFault(fault);
            await open(true);
            assert.equal(await scene(), kMenu, fault);
            assert.match((await notice()) ?? '', new RegExp(words), `${fault}: no notice`);
            assert.equal(await page.evaluate(() => Module.ruvaStorage.trouble), fault === 'silent' ? 'blocked' : 'unavailable');
            await playFromMenu();
            assert.deepEqual(await savedInIndexedDb(), held, `${fault}: the old saves changed`);

            // Once the fault clears, the old saves are back and saving goes on.
            await setFault(null);
            await open(true);
            assert.deepEqual(await saves(), { ...(await saves()), ...held }, `${fault}: the saves did not come back`);
            await playFromMenu();
            await caughtUp(fault);
        }
    } catch (error) {
        failWithLog(error);
    }
});

// Puts bytes (hex) for a save file straight into IndexedDB, past the game, as a cut-short
// write, a storage fault or a hand edit would leave them.
function putInIndexedDb(name, hex) {
    return page.evaluate(([file, bytes]) => new Promise((resolve, reject) => {
        const request = (window.ruvaRealIndexedDb ?? indexedDB).open('/data');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
            const db = request.result;
            const transaction = db.transaction('FILE_DATA', 'readwrite');
            const store = transaction.objectStore('FILE_DATA');
            const key = '/data/ruvalife/' + file;
            const get = store.get(key);
            get.onsuccess = () => {
                const contents = new Uint8Array((bytes.match(/../g) ?? []).map((b) => parseInt(b, 16)));
                // A regular file (0100644) when the game had not written one yet.
                store.put({ mode: 0o100644, ...get.result, timestamp: new Date(), contents }, key);
            };
            transaction.oncomplete = () => { db.close(); resolve(); };
            transaction.onerror = () => reject(transaction.error);
        };
    }), [name, hex]);
}

// Damaged save files, made from what IndexedDB holds (hex, or null when the game has not
// written the file yet), and the warning each must bring. A file that does not match the save
// set's list sends the game to the set before it, and a copy of the file is kept aside.
const fromGood = (change) => (hex) => {
    assert.ok(hex, 'no good file to damage');
    return change(hex);
};
const withTextCount = (count) => fromGood((hex) => hex.slice(0, 34) + count + hex.slice(42));
const cutTo = (bytes) => fromGood((hex) => hex.slice(0, 2 * bytes));
const keptAside = (name) => new RegExp(`save file ${name.replace('.', '\\.')} could not be used; a copy is kept`);
const kDamagedSaves = [
    ['sl.kfd', withTextCount('ffffff7f'), keptAside('sl.kfd')],
    ['sl.kfd', withTextCount('feffffff'), keptAside('sl.kfd')],
    ['sl.kfd', withTextCount('05000000'), keptAside('sl.kfd')],
    ['sl.kfd', cutTo(19), keptAside('sl.kfd')],
    ['gld.kfd', cutTo(3), keptAside('gld.kfd')],
    // The short visit has not saved these yet: put there by hand, each is read as it is.
    ['tsk.kfd', () => 'ff'.repeat(300), /save file tsk\.kfd is shorter than its layout/],
    ['beq.kfd', () => '', /save file beq\.kfd is shorter than its layout/],
    // Two unreadable lines: binary junk and a value that is not a number ("Lng=x").
    ['prefs.txt', () => '00ff0a4c6e673d780a', /Preferences: skipped 2 unreadable line\(s\)/],
];

test('a damaged save file in IndexedDB is passed over with a warning and the game starts and plays', async () => {
    try {
        await visitAndSave('en-US');
        for (const [name, damage, warning] of kDamagedSaves) {
            const what = `${name} ${warning.source}`;
            const held = await savedInIndexedDb();
            // With IndexedDB kept from the game, nothing the game writes can cover the damage.
            await setFault('missing');
            await open(true);
            await putInIndexedDb(name, damage(held[name]));
            await setFault(null);
            const from = log.length;
            await open(true);
            assert.equal(await scene(), kMenu, what);
            const heard = log.slice(from);
            assert.ok(heard.some((line) => warning.test(line)), `${what}: no warning`);
            assert.ok(!heard.some((line) => /page error|Aborted/.test(line)), `${what}: the page aborted`);
            // Play leaves the menu: the game goes on from the defaults or what it could read.
            await playFromMenu();
        }
    } catch (error) {
        failWithLog(error);
    }
});

// Viewports the game must fill, each with the notch and home bar the page pretends to have
// (CSS pixels); finger and reading sizes are promised at the ones marked `sizes`.
const kViewports = [
    { name: 'phone 390x844', width: 390, height: 844, safe: { top: 47, right: 0, bottom: 34, left: 0 }, sizes: true },
    { name: 'small phone 360x800', width: 360, height: 800, safe: { top: 24, right: 0, bottom: 16, left: 0 } },
    { name: 'tablet 768x1024', width: 768, height: 1024, safe: { top: 24, right: 0, bottom: 20, left: 0 }, sizes: true },
    // Too small to play held this way: the game asks for the phone to be turned upright.
    { name: 'phone on its side 844x390', width: 844, height: 390, safe: { top: 0, right: 47, bottom: 21, left: 47 }, turn: true },
];
const kMinButtonCss = 48;
const kMinTextCss = 14;

// The share of pure black pixels along the picture's four edges (bars would be black).
function blackEdges(png) {
    return onPixels(png, ({ data, width, height }) => {
        let black = 0;
        let all = 0;
        const look = (x, y) => {
            const i = (y * width + x) * 4;
            black += data[i] < 8 && data[i + 1] < 8 && data[i + 2] < 8 ? 1 : 0;
            ++all;
        };
        for (let x = 0; x < width; ++x) { look(x, 0); look(x, height - 1); }
        for (let y = 0; y < height; ++y) { look(0, y); look(width - 1, y); }
        return black / all;
    });
}

// The screen as the player sees it now: filled, buttons inside the safe area, sizes kept.
async function checkScreen(viewport, where) {
    const what = `${viewport.name}, ${where}`;
    const { ratio } = await canvasGeometry();
    const shown = await survey();
    assert.deepEqual(shown.screen, [viewport.width * ratio, viewport.height * ratio],
        `${what}: the game does not use the whole canvas`);
    const edges = await blackEdges(await page.screenshot());
    assert.ok(edges < 0.05, `${what}: black bars (${Math.round(edges * 100)}% of the edges)`);
    const s = viewport.safe;
    const inside = [s.left * ratio, s.top * ratio, (viewport.width - s.right) * ratio,
        (viewport.height - s.bottom) * ratio];
    assert.ok(shown.buttons.length > 0, `${what}: no buttons`);
    for (const b of shown.buttons) {
        const [x, y, w, h] = b.rect;
        assert.ok(x >= inside[0] - 0.5 && y >= inside[1] - 0.5 && x + w <= inside[2] + 0.5 &&
            y + h <= inside[3] + 0.5, `${what}: ${b.name} at ${b.rect} leaves the safe area`);
    }
    if (!viewport.sizes) return;
    const all = await survey(true);
    for (const b of all.buttons) {
        const side = Math.min(b.rect[2], b.rect[3]) / ratio;
        assert.ok(side >= kMinButtonCss, `${what}: ${b.name} is ${side.toFixed(1)} CSS px across`);
    }
    for (const t of all.texts) {
        assert.ok(t.size / ratio >= kMinTextCss, `${what}: ${t.name} is ${(t.size / ratio).toFixed(1)} CSS px`);
    }
}

// The request to turn the phone shows in readable words, fills the screen, and play goes on
// once the phone is upright.
async function checkAskedToTurn(viewport) {
    const what = `${viewport.name}, menu`;
    const { ratio } = await canvasGeometry();
    const shown = await survey();
    const request = shown.texts.find((t) => t.name === 'TurnPhone/TurnPhoneText');
    assert.ok(request, `${what}: the game does not ask to turn the phone`);
    assert.ok(request.size / ratio >= kMinTextCss, `${what}: the request is ${(request.size / ratio).toFixed(1)} CSS px`);
    const edges = await blackEdges(await page.screenshot());
    assert.ok(edges < 0.05, `${what}: black bars (${Math.round(edges * 100)}% of the edges)`);
    await page.setViewportSize({ width: viewport.height, height: viewport.width });
    await page.waitForTimeout(500);
    const upright = await survey();
    assert.ok(!upright.texts.some((t) => t.name === 'TurnPhone/TurnPhoneText'), `${what}: still asks when upright`);
    await tapButton('PlayBtn');
    await waitForScene((s) => s !== kMenu, 'play was tapped upright');
}

test('every phone, tablet and side-on phone is filled, with buttons inside the safe area', async () => {
    try {
        for (const viewport of kViewports) {
            await newPhone('en-US', { width: viewport.width, height: viewport.height }, viewport.safe);
            await open(false);
            await page.waitForTimeout(500);
            if (viewport.turn) {
                await checkAskedToTurn(viewport);
                continue;
            }
            await checkScreen(viewport, 'menu');
            await tapButton('PlayBtn');
            await waitForScene((s) => s !== kMenu, 'play was tapped');
            await page.waitForTimeout(800);
            await checkScreen(viewport, 'story');
            await tapButton('NextBtn');
            await waitForScene((s) => s === kLevel, 'next was tapped');
            await page.waitForTimeout(2500);
            await checkScreen(viewport, 'level');
            if (process.env.RUVA_WEB_SHOTS) {
                await page.screenshot({ path: join(process.env.RUVA_WEB_SHOTS, `${viewport.width}x${viewport.height}.png`) });
            }
        }
    } catch (error) {
        failWithLog(error);
    }
});

test('a full or failing IndexedDB keeps every saved file whole, and saving resumes when it clears', async () => {
    try {
        for (const fault of ['quota', 'midway']) {
            const held = await visitAndSave('en-US');
            await setFault(fault);
            await open(true);
            await playFromMenu();
            await page.waitForFunction(() => Module.ruvaStorage.failures > 0);
            assert.match((await notice()) ?? '', /cannot be saved/, `${fault}: no notice`);
            const now = await saves();
            // Each file IndexedDB holds is the old one or the new one, never a broken one.
            const stored = await savedInIndexedDb();
            for (const name of kSaveFiles) {
                assert.ok([held[name], now[name]].includes(stored[name]), `${fault}: ${name} is neither`);
            }
            if (fault === 'quota') {
                assert.deepEqual(stored, held, 'a write went through over the quota');
            }
            await setFault(null);
            // The next try after the failure writes the folder out, with no new save to ask.
            await caughtUp(fault);
        }
    } catch (error) {
        failWithLog(error);
    }
});

test('a tab closed while the saves are written leaves whole files', async () => {
    try {
        await visitAndSave('en-US');
        await open(true);
        const play = await buttonCentre('PlayBtn');
        await page.touchscreen.tap(play.x, play.y);
        await page.close();
        page = await context.newPage();
        page.on('console', (message) => log.push(message.text()));
        await open(false);
        const kept = await saves();
        const sizes = { 'gld.kfd': 52, 'sl.kfd': 536, 'tsk.kfd': 1096, 'beq.kfd': 828 };
        assert.ok(kept['sl.kfd'], 'the progress of the first visit is gone');
        for (const [name, hex] of Object.entries(sizes)) {
            // A file the game has not written yet may be missing; one that is there is whole.
            if (kept[name] !== null) {
                assert.equal(kept[name].length, hex, `${name} is not whole`);
            }
        }
        await playFromMenu();
    } catch (error) {
        failWithLog(error);
    }
});

// Rows of a device-pixel screenshot's top third through the title: in each, the first edge
// from the flat backdrop into the title's first letter (an upright stem), and how many pixels
// of in-between colour it spans.
function titleEdges(png) {
    return onPixels(png, ({ data, width, height }) => {
        const at = (x, y) => { const i = (y * width + x) * 4; return [data[i], data[i + 1], data[i + 2]]; };
        const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        const rows = [];
        for (let y = 0; y < height / 3; ++y) {
            const back = at(2, y);
            let ink = back;
            for (let x = 0; x < width / 2; ++x) {
                if (distance(at(x, y), back) > distance(ink, back)) ink = at(x, y);
            }
            if (distance(ink, back) > 120) rows.push({ y, back, ink });
        }
        // The middle half of the title's rows: its letters' upright strokes.
        const middle = rows.slice(Math.floor(rows.length / 4), Math.ceil(rows.length * 3 / 4));
        return middle.map(({ y, back, ink }) => {
            const span = distance(ink, back);
            let run = 0;
            for (let x = 0; x < width; ++x) {
                const c = at(x, y);
                if (distance(c, back) < 0.2 * span) { run = 0; continue; }
                if (distance(c, ink) < 0.2 * span) return run;
                ++run;
            }
            return run;
        });
    });
}

test('at 390 x 844 and DPR 2 the game draws at device pixels, sharp, with a hero big enough to see', async () => {
    try {
        await newPhone();
        await open(false);
        const buffer = await page.evaluate(() => {
            const c = document.getElementById('canvas');
            return { width: c.width, height: c.height, css: c.getBoundingClientRect().width, ratio: devicePixelRatio };
        });
        assert.equal(buffer.ratio, 2);
        assert.equal(buffer.width, Math.round(buffer.css * 2), 'the canvas is not drawn at device pixels');
        await page.waitForTimeout(500);
        const edges = await titleEdges(await page.screenshot({ scale: 'device' }));
        assert.ok(edges.length >= 10, `the title was not found (${edges.length} rows)`);
        const widest = Math.max(...edges);
        console.log(`title edges span at most ${widest} device pixels of in-between colour`);
        // Drawn at its own size a straight stem's edge lies within one pixel; the same text
        // scaled up from a smaller atlas spreads it over two or more.
        assert.ok(widest <= 1, `soft title edges: ${edges.join(' ')}`);

        await playFromMenu();
        await reachLevel();
        await page.waitForFunction(() => Module._ruva_probe_rect(3) > 0, null, { timeout: 30000 });
        const tall = await page.evaluate(() => Module._ruva_probe_rect(3) / devicePixelRatio);
        console.log(`the hero is drawn ${tall.toFixed(1)} CSS px tall`);
        assert.ok(tall >= 48, `the hero is only ${tall} CSS px tall`);
    } catch (error) {
        failWithLog(error);
    }
});

// Runs `action` with `tab` as the page the helpers drive.
async function onTab(tab, action) {
    const was = page;
    page = tab;
    try {
        return await action();
    } finally {
        page = was;
    }
}

const hex = (text) => Buffer.from(text).toString('hex');
const storageOf = (tab, field) => tab.evaluate((name) => Module.ruvaStorage[name], field);

// Writes files of the data folder (name -> text, or null to remove it) as the game saves them,
// then waits until the tab's write-back is done.
function writeFiles(tab, files) {
    return tab.evaluate(async ([folder, files]) => {
        for (const [name, text] of Object.entries(files)) {
            const path = folder + name;
            if (text === null) {
                Module.FS.unlink(path);
                continue;
            }
            Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
            Module.FS.writeFile(path, text);
        }
        Module.ruvaStorage.sync();
        await Module.ruvaStorage.settled();
    }, [kDataFolder, files]);
}

// A save of the set as the game makes it: the files `rewrite` written again with the tab's own
// bytes, then saves.set with its generation one higher; waits for the tab's write-back.
function saveSet(tab, rewrite = []) {
    return tab.evaluate(async ([folder, rewrite]) => {
        for (const name of rewrite) {
            Module.FS.writeFile(folder + name, Module.FS.readFile(folder + name));
        }
        const held = Module.ruvaStorage.readFile('saves.set');
        const generation = Number(/^generation (\d+)$/m.exec(held ? new TextDecoder().decode(held) : '')?.[1] ?? 0);
        Module.FS.writeFile(folder + 'saves.set', `generation ${generation + 1}\n`);
        Module.ruvaStorage.sync();
        await Module.ruvaStorage.settled();
    }, [kDataFolder, rewrite]);
}

// The tab goes to the background and comes back, as the browser tells it; gives once the
// write-back that started is done.
function hide(tab) {
    return tab.evaluate(async () => {
        const tell = (state) => {
            Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
            Object.defineProperty(document, 'hidden', { configurable: true, get: () => state === 'hidden' });
            document.dispatchEvent(new Event('visibilitychange'));
        };
        tell('hidden');
        await Module.ruvaStorage.settled();
        tell('visible');
    });
}

const kSetFiles = [...kSaveFiles, 'saves.set'];

test('a tab left open at an older save writes it over no newer set and removes no file it did not', async () => {
    try {
        // With no way for tabs to agree on an owner both write: the set's generation alone
        // keeps the newer one.
        await newPhone('en-US', kPhone, null, 'none');
        const stale = page;
        await open(false, stale);
        await playFromMenu();
        await saveSet(stale);
        const other = await newTab();
        await open(false, other);
        assert.equal(await storageOf(other, 'owner'), true);

        // Each tab removes only what it removed itself.
        await writeFiles(other, { 'damaged/sl.kfd': 'unreadable' });
        await writeFiles(stale, { 'damaged/own.txt': 'the stale tab\'s' });
        await writeFiles(stale, { 'damaged/own.txt': null });
        let held = await savedInIndexedDb(['damaged/sl.kfd', 'damaged/own.txt']);
        assert.deepEqual(held, { 'damaged/sl.kfd': hex('unreadable'), 'damaged/own.txt': null });

        // The other tab plays on to the level and saves a newer set.
        await onTab(other, async () => {
            await playFromMenu();
            await reachLevel();
        });
        // Its progress differs from the stale tab's in a value (the first number after the
        // header, a float that stays readable).
        await other.evaluate((path) => {
            const bytes = Module.FS.readFile(path);
            bytes[4] ^= 1;
            Module.FS.writeFile(path, bytes);
        }, kDataFolder + 'sl.kfd');
        await saveSet(other);
        const newer = await onTab(other, () => savedInIndexedDb([...kSetFiles, 'damaged/sl.kfd']));
        const played = await saves(other);
        for (const name of kSaveFiles) {
            assert.equal(newer[name], played[name], `the other tab's ${name} was not saved`);
        }
        assert.notEqual(newer['sl.kfd'], (await saves(stale))['sl.kfd'], 'both tabs hold the same progress');

        // The stale tab saves its older progress and goes to the background.
        await saveSet(stale, ['sl.kfd']);
        await hide(stale);
        assert.deepEqual(await savedInIndexedDb([...kSetFiles, 'damaged/sl.kfd']), newer, 'the older set was written');
        assert.equal(await storageOf(stale, 'halted'), 'elsewhere');
        assert.match((await notice(stale)) ?? '', /open in another tab/);

        await open(true, stale);
        const reloaded = await onTab(stale, () => savedInIndexedDb([...kSetFiles, 'damaged/sl.kfd']));
        assert.deepEqual(reloaded, newer, 'IndexedDB went back');
        assert.equal((await saves(stale))['sl.kfd'], newer['sl.kfd'], 'the reload did not load the newer set');
    } catch (error) {
        failWithLog(error);
    }
});

test('of two tabs only the first writes the saves; the second is told and writes nothing', async () => {
    try {
        // Web Locks, then a browser without them that agrees over a BroadcastChannel.
        for (const tabs of [null, 'channel']) {
            const what = tabs ?? 'locks';
            await newPhone('en-US', kPhone, null, tabs);
            const first = page;
            await open(false, first);
            const second = await newTab();
            await open(false, second);
            assert.equal(await storageOf(first, 'owner'), true, what);
            assert.equal(await storageOf(second, 'owner'), false, what);
            assert.match((await notice(second)) ?? '', /open in another tab/, `${what}: the second tab was not told`);
            assert.equal(await notice(first), null, `${what}: the first tab was told`);

            await playFromMenu();
            await reachLevel();
            const kept = await savedInIndexedDb();
            assert.ok(kept['sl.kfd'] && kept['tsk.kfd'] && kept['beq.kfd'], `${what}: the first tab saved no set`);
            // The second tab, idle on a folder without them, goes to the background; then it
            // plays a new game of its own and goes there again.
            await hide(second);
            assert.deepEqual(await savedInIndexedDb(), kept, `${what}: the idle second tab removed saves`);
            await onTab(second, playFromMenu);
            await hide(second);
            assert.deepEqual(await savedInIndexedDb(), kept, `${what}: the second tab wrote its game`);
            assert.equal(await storageOf(second, 'syncs'), 0, what);

            // The first tab, reloaded, still owns the saves and finds them all.
            await second.close();
            await open(true, first);
            assert.equal(await storageOf(first, 'owner'), true, `${what}: the reloaded tab lost the saves`);
            const back = await saves();
            for (const name of kSaveFiles) {
                assert.equal(back[name], kept[name], `${what}: ${name} changed`);
            }
        }
    } catch (error) {
        failWithLog(error);
    }
});

// Each fault after the start: the browser's language, the game's language in prefs.txt
// (null: none chosen) and the failure screen's words and button in the player's language.
const kFaults = [
    ['_ruva_test_throw', 'en-US', null, /went wrong/, 'Reload'],
    ['_ruva_test_trap', 'ru-RU', null, /пошло не так/, 'Перезапустить'],
    ['_ruva_test_trap', 'en-US', 'Lng=1\n', /пошло не так/, 'Перезапустить'],
];

test('an exception or a wasm trap after the start shows a failure screen with Reload; the saves stay as they were', async () => {
    try {
        for (const [fault, locale, prefs, words, button] of kFaults) {
            const what = `${fault} ${locale} ${prefs}`;
            await newPhone(locale);
            await open(false);
            await playFromMenu();
            if (prefs) {
                await writeFiles(page, { 'prefs.txt': prefs });
                await open(true);
            }
            const held = await savedInIndexedDb();
            // The fault strikes in the frame after a save it cut short, seen only in the folder.
            await page.evaluate(([folder, strike]) => {
                Module.FS.writeFile(folder + 'sl.kfd', 'cut short');
                Module[strike]();
            }, [kDataFolder, fault]);
            await page.locator('#reload').waitFor({ state: 'visible' });
            assert.match(await page.locator('#status').textContent(), words, what);
            assert.equal(await page.locator('#reload').textContent(), button, what);
            // Whatever comes after writes nothing: the background, a write-back asked for.
            await hide(page);
            await page.evaluate(() => { Module.ruvaStorage.sync(); return Module.ruvaStorage.settled(); });
            await page.waitForTimeout(500);
            assert.deepEqual(await savedInIndexedDb(), held, `${what}: IndexedDB changed`);

            const loaded = page.waitForEvent('load');
            await page.locator('#reload').click();
            await loaded;
            await started(page);
            const back = await saves();
            for (const name of kSaveFiles) {
                assert.equal(back[name], held[name], `${what}: ${name} changed across the reload`);
            }
        }
    } catch (error) {
        failWithLog(error);
    }
});

test('once the game is up the page asks the browser once to keep its storage', async () => {
    try {
        await newPhone();
        await context.addInitScript(() => {
            const persist = StorageManager.prototype.persist;
            window.ruvaPersistAsked = 0;
            StorageManager.prototype.persist = function () {
                ++window.ruvaPersistAsked;
                return persist.call(this);
            };
        });
        await open(false);
        await page.waitForFunction(() => typeof Module.ruvaPersisted === 'boolean');
        assert.equal(await page.evaluate(() => window.ruvaPersistAsked), 1);
    } catch (error) {
        failWithLog(error);
    }
});

test('a pulse the game asks for reaches the phone\'s vibration, kept short; without one nothing fails', async () => {
    try {
        await newPhone();
        const logged = log.length;
        await context.addInitScript(() => {
            window.ruvaPulses = [];
            navigator.vibrate = (ms) => { window.ruvaPulses.push(ms); return true; };
        });
        await open(false);
        await page.evaluate(() => { Module._ruva_test_pulse(40); Module._ruva_test_pulse(100000); });
        assert.deepEqual(await page.evaluate(() => window.ruvaPulses), [40, 500]);

        // A browser that cannot vibrate (most desktops) is left alone.
        await page.evaluate(() => { navigator.vibrate = undefined; Module._ruva_test_pulse(40); });
        assert.equal(await page.locator('#loading.failed').count(), 0);
        assert.ok(!log.slice(logged).some((line) => line.startsWith('page error')), 'the pulse threw');
    } catch (error) {
        failWithLog(error);
    }
});

// Takes what the game was handed since the last look (an array of bytes, or null).
const delivered = () => page.evaluate(() => {
    Module._ruva_test_take_delivered();
    return window.ruvaTestDelivered;
});

// Asks for a file as the game does and answers the picker with `files`.
async function pick(files) {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.evaluate(() => Module._ruva_test_request())]);
    await chooser.setFiles(files);
}

test('a file the game offers is a download; a file picked comes to the game whole, a cancelled pick not at all', async () => {
    try {
        await newPhone();
        await open(false);
        const every = Array.from({ length: 256 }, (_, i) => i);
        const backwards = [...every].reverse();
        const [download, offered] = await Promise.all([page.waitForEvent('download'),
            page.evaluate(() => Module._ruva_test_offer())]);
        assert.equal(offered, 1, 'the offer did not say it went to the downloads');
        assert.equal(download.suggestedFilename(), 'ruvalife-test.bin');
        assert.deepEqual(Array.from(readFileSync(await download.path())), every);

        await pick([]);
        await page.waitForTimeout(500);
        assert.equal(await delivered(), null, 'a cancelled picker delivered something');
        await pick({ name: 'saves.ruva', mimeType: 'application/octet-stream', buffer: Buffer.from(backwards) });
        const deadline = Date.now() + 10000;
        let got;
        while ((got = await delivered()) === null) {
            assert.ok(Date.now() < deadline, 'the picked file never came');
            await page.waitForTimeout(100);
        }
        assert.deepEqual(got, backwards);
    } catch (error) {
        failWithLog(error);
    }
});

// The game's texts as the page's buttons name them.
const kTexts = Object.fromEntries(['en', 'ru'].map((lang) => [lang,
    JSON.parse(readFileSync(new URL(`../../content/texts/${lang}.json`, import.meta.url), 'utf8'))]));

// The page's mirrored buttons: their names and boxes (CSS pixels), in the page's order.
function mirrored() {
    return page.evaluate(() => Array.from(document.querySelectorAll('#ruva-buttons button'), (b) => {
        const r = b.getBoundingClientRect();
        return { name: b.textContent, box: [r.x, r.y, r.width, r.height] };
    }));
}

// Waits until the page's buttons are exactly `names` (in any order), then checks each is found
// by role and name and lies over a button the game draws there.
async function expectButtons(names, what) {
    const deadline = Date.now() + 15000;
    let shown = await mirrored();
    while (JSON.stringify(shown.map((b) => b.name).sort()) !== JSON.stringify([...names].sort())) {
        assert.ok(Date.now() < deadline, `${what}: the page's buttons are ${JSON.stringify(shown.map((b) => b.name))}`);
        await page.waitForTimeout(200);
        shown = await mirrored();
    }
    const { box: canvas, ratio } = await canvasGeometry();
    const drawn = (await survey()).buttons.map((b) => b.rect.map((v, i) => v / ratio + (i === 0 ? canvas.x : i === 1 ? canvas.y : 0)));
    for (const name of names) {
        const button = page.getByRole('button', { name, exact: true });
        assert.equal(await button.count(), 1, `${what}: no single button called ${name}`);
        const box = await button.boundingBox();
        assert.ok(drawn.some((d) => d.every((v, i) => Math.abs(v - [box.x, box.y, box.width, box.height][i]) < 1)),
            `${what}: ${name} is not over a drawn button (${JSON.stringify(box)})`);
    }
}

// Moves the page's keyboard focus with Tab onto the button called `name` and presses Enter.
async function pressByKeyboard(name, what) {
    for (let tab = 0; tab < 30; ++tab) {
        if (await page.evaluate(() => document.activeElement?.textContent) === name) {
            await page.keyboard.press('Enter');
            return;
        }
        await page.keyboard.press('Tab');
    }
    assert.fail(`${what}: Tab never reached ${name}`);
}

// The lines the live region has said so far.
const spoken = () => page.evaluate(() => Array.from(document.querySelectorAll('#ruva-live p'), (p) => p.textContent));

test('a screen reader finds the shown buttons of the menu, the pause and a dialog by name; Tab and Enter press them; the dialog is read out', async () => {
    try {
        for (const [locale, lang] of [['ru-RU', 'ru'], ['en-US', 'en']]) {
            const t = kTexts[lang];
            await newPhone(locale);
            await open(false);
            const menu = [t.menu.play, t.menu.options, t.menu.credits, t.menu.language];
            await expectButtons(menu, `${lang} menu`);
            assert.equal(await page.locator('#ruva-buttons').getAttribute('lang'), lang);
            await pressByKeyboard(t.menu.options, `${lang} menu`);
            await expectButtons([t.menu.back, t.menu.more, t.menu.sound_on, t.menu.music_on,
                t.spoken.control_dynamic, t.spoken.control_manual, t.menu.locked,
                ...[1, 2, 3].map((n) => t.spoken.reset_switch.replace('{number}', n))], `${lang} options`);
            // The focus went with the panel that opened.
            assert.ok(await page.evaluate(() => document.activeElement.parentNode.id === 'ruva-buttons'));
            // The check boxes say whether they are on; a switch whose caption says it does not.
            const pressed = (name) => page.getByRole('button', { name, exact: true }).getAttribute('aria-pressed');
            const controls = [t.spoken.control_dynamic, t.spoken.control_manual];
            const before = await Promise.all(controls.map(pressed));
            assert.deepEqual([...before].sort(), ['false', 'true'], `${lang}: the control check boxes`);
            assert.equal(await pressed(t.spoken.reset_switch.replace('{number}', 1)), 'false');
            assert.equal(await pressed(t.menu.sound_on), null);
            const off = controls[before.indexOf('false')];
            await pressByKeyboard(off, `${lang} options`);
            for (const deadline = Date.now() + 5000; await pressed(off) !== 'true';) {
                assert.ok(Date.now() < deadline, `${lang}: ${off} did not turn on`);
                await page.waitForTimeout(100);
            }
            assert.equal(await pressed(controls[before.indexOf('true')]), 'false');
            // The game plays on with the control it had.
            await pressByKeyboard(controls[before.indexOf('true')], `${lang} options`);
            await pressByKeyboard(t.menu.back, `${lang} options`);
            await expectButtons(menu, `${lang} menu again`);
        }

        const t = kTexts.en;
        await pressByKeyboard(t.menu.play, 'menu');
        await waitForScene((s) => s !== kMenu, 'play was pressed');
        await expectButtons([t.story.next], 'story');
        await pressByKeyboard(t.story.next, 'story');
        await waitForScene((s) => s === kLevel, 'the story was read on');
        // The first tip is read out and waits for its button.
        await expectButtons([t.levelui.got_it], 'tip');
        assert.ok((await spoken()).includes(t.tutorial.hint1) || (await spoken()).includes(t.tutorial.keys_hint1),
            `the tip was not read out: ${JSON.stringify(await spoken())}`);
        await pressByKeyboard(t.levelui.got_it, 'tip');
        const hud = [t.spoken.controls, t.spoken.pause, t.spoken.town_map, t.spoken.inventory, t.spoken.quests];
        await expectButtons(hud, 'the running round');

        await pressByKeyboard(t.spoken.pause, 'the running round');
        await expectButtons([t.levelui.continue, t.levelui.restart, t.levelui.exit, t.pause.settings, t.townmap.open], 'pause');
        await pressByKeyboard(t.levelui.continue, 'pause');
        await expectButtons(hud, 'the round again');

        // The helper stands to the left of the start; his dialog opens on arrival.
        const lines = new Set(Object.values(t.dialog).flat());
        const heard = () => spoken().then((said) => said.filter((line) => lines.has(line.slice(line.indexOf(': ') + 2))));
        await page.keyboard.press('ArrowLeft');
        // A talk may first be offered: its button starts it.
        const offered = Date.now() + 20000;
        for (let names = []; !names.includes(t.levelui.next); names = (await mirrored()).map((b) => b.name)) {
            assert.ok(Date.now() < offered, `no dialog came: ${JSON.stringify(names)}`);
            if (names.includes(t.spoken.talk)) await pressByKeyboard(t.spoken.talk, 'the offered talk');
            await page.waitForTimeout(200);
        }
        await expectButtons([...hud, t.levelui.next], 'dialog');
        const first = (await heard()).at(-1);
        assert.ok(first, `no dialog line in the live region: ${JSON.stringify(await spoken())}`);
        // Next waits while the line comes in, as a tap does: pressed until it reads on.
        const deadline = Date.now() + 10000;
        while ((await heard()).at(-1) === first) {
            assert.ok(Date.now() < deadline, `Next read no further line out: ${JSON.stringify(await spoken())}`);
            await pressByKeyboard(t.levelui.next, 'dialog');
            await page.waitForTimeout(700);
        }
    } catch (error) {
        failWithLog(error);
    }
});
