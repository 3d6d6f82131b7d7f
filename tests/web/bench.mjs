// The browser game's start and frame figures, each beside a trivial page's measured in the
// same run (bench/floor/web_floor.html: a canvas cleared through WebGL 2 every frame):
// - start: navigation to the first menu frame at 390 x 844, DPR 2, as medians of fresh loads
//   (a new browser context each, cache off) on localhost and on a slow mobile link;
// - frames: the median animation-frame interval in each state (running, dialog, inventory,
//   quests, pause) at 768 x 1280, reached by playing the desktop benchmark's recordings
//   (RUVA_BENCH_STATES: NAME.json, and states.json with the frame each is measured from)
//   through Module._ruva_play_recording, with the frame rate unlimited.
// A program, not a test. Run by scripts/web-bench.sh, which serves the site at RUVA_WEB_URL.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';

const require = createRequire(fileURLToPath(new URL('../../web/test/package.json', import.meta.url)));
const { chromium } = require('playwright-core');

const { values: options, positionals } = parseArgs({
    options: {
        runs: { type: 'string', default: '5' },
        frames: { type: 'string', default: '300' },
        'no-slow': { type: 'boolean', default: false },
    },
    allowPositionals: true,
});
const base = process.env.RUVA_WEB_URL ?? 'http://127.0.0.1:8080/';
const runs = Number(options.runs);
const frameCount = Number(options.frames);
const states = positionals.length > 0 ? positionals : ['running', 'dialog', 'inventory', 'quests', 'pause'];
const kGame = '';
const kFloor = 'web_floor.html';
// Lighthouse's slow mobile link: 1.44 Mbit/s down, 675 kbit/s up, 562.5 ms round trip.
const kSlowLink = { offline: false, latency: 562.5, downloadThroughput: 1.44e6 / 8, uploadThroughput: 675e3 / 8 };
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
// The desktop benchmark's window, at one device pixel per CSS pixel, so the recordings' pointer
// positions and swipe lengths mean what they meant there.
const kWindow = { viewport: { width: 768, height: 1280 }, deviceScaleFactor: 1 };

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = sorted.length >> 1;
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function withPage(browser, device, link, work) {
    // No service worker: its own fetches would pass the page's link emulation, and the game
    // registers it only after its first frame.
    const context = await browser.newContext({ ...device, locale: 'en-US', serviceWorkers: 'block' });
    try {
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
        if (link) await cdp.send('Network.emulateNetworkConditions', link);
        return await work(page);
    } finally {
        await context.close();
    }
}

// Milliseconds from navigation to the page's first frame, and to the last byte of its files.
function firstFrame(browser, path, link) {
    return withPage(browser, kPhone, link, async (page) => {
        await page.goto(base + path, { waitUntil: 'commit' });
        await page.waitForFunction(() => window.ruvaFirstFrameMs !== undefined, null, { timeout: 120000 });
        return page.evaluate(() => ({
            first: window.ruvaFirstFrameMs,
            bytesIn: Math.max(...performance.getEntriesByType('resource').map((r) => r.responseEnd), 0),
        }));
    });
}

async function start(browser, link, name, goal) {
    const game = [];
    const floor = [];
    for (let i = 0; i < runs; ++i) {
        floor.push(await firstFrame(browser, kFloor, link));
        game.push(await firstFrame(browser, kGame, link));
    }
    const g = median(game.map((r) => r.first));
    const f = median(floor.map((r) => r.first));
    const bytes = median(game.map((r) => r.bytesIn));
    console.log(`start ${name}: first menu frame ${(g / 1000).toFixed(3)} s (goal <= ${goal} s), ` +
        `last byte in at ${(bytes / 1000).toFixed(3)} s, trivial page ${(f / 1000).toFixed(3)} s, ` +
        `ratio ${(g / f).toFixed(2)}`);
}

// The median interval between animation frames over the next `count` frames, in ms. Each
// frame reads back one pixel, so that a frame's drawing is finished before the next one
// starts and the interval holds its whole cost, not only the page's share.
function frameInterval(page, count) {
    return page.evaluate((n) => new Promise((resolve) => {
        const gl = document.getElementById('canvas').getContext('webgl2');
        const pixel = new Uint8Array(4);
        const gaps = [];
        let last;
        const tick = (now) => {
            gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
            if (last !== undefined) gaps.push(now - last);
            last = now;
            if (gaps.length < n) {
                requestAnimationFrame(tick);
            } else {
                gaps.sort((a, b) => a - b);
                resolve(gaps[gaps.length >> 1]);
            }
        };
        requestAnimationFrame(tick);
    }), count);
}

function floorFrames(browser) {
    return withPage(browser, kWindow, null, async (page) => {
        await page.goto(base + kFloor);
        await page.waitForFunction(() => window.ruvaFirstFrameMs !== undefined);
        return frameInterval(page, frameCount);
    });
}

const scenes = new Set();

function stateFrames(browser, recording, measuredFrom) {
    return withPage(browser, kWindow, null, async (page) => {
        await page.goto(base + kGame);
        await page.waitForFunction(() => window.ruvaFirstFrameMs !== undefined, null, { timeout: 120000 });
        const played = await page.evaluate((text) => {
            const bytes = new TextEncoder().encode(text + '\0');
            const at = Module._malloc(bytes.length);
            Module.HEAPU8.set(bytes, at);
            return Module._ruva_play_recording(at);
        }, recording);
        if (played < 0) throw new Error('the game refused the recording');
        // A run through the level is measured while its recording still plays.
        const left = JSON.parse(recording).frames.length - measuredFrom;
        await page.waitForFunction((n) => Module._ruva_recording_left() <= n, left, { timeout: 120000, polling: 'raf' });
        // Where the recording led, shown beside the figure.
        scenes.add(await page.evaluate(() => Module._ruva_active_scene()));
        return frameInterval(page, frameCount);
    });
}

async function frames(browser) {
    let worst = 0;
    const folder = process.env.RUVA_BENCH_STATES;
    const starts = JSON.parse(readFileSync(`${folder}/states.json`, 'utf8'));
    for (const state of states) {
        const recording = readFileSync(`${folder}/${state}.json`, 'utf8');
        const game = [];
        const floor = [];
        for (let i = 0; i < Math.max(runs >> 1, 1) + 1; ++i) {
            floor.push(await floorFrames(browser));
            game.push(await stateFrames(browser, recording, starts[state]));
        }
        const reached = [...scenes].join(',');
        scenes.clear();
        const g = median(game);
        const f = median(floor);
        worst = Math.max(worst, g / f);
        console.log(`frames ${state.padEnd(9)}: median ${g.toFixed(2)} ms (${(1000 / g).toFixed(0)} fps), ` +
            `trivial page ${f.toFixed(2)} ms, ratio ${(g / f).toFixed(2)}, scene ${reached}`);
    }
    console.log(`frames worst ratio ${worst.toFixed(2)}`);
}

const browser = await chromium.launch({
    executablePath: process.env.RUVA_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
        // Frames as fast as the machine draws them, not at the display's rate.
        '--disable-gpu-vsync', '--disable-frame-rate-limit'],
});
try {
    await start(browser, null, 'localhost', 0.3);
    if (!options['no-slow']) await start(browser, kSlowLink, 'slow link', 3.5);
    if (states.length > 0 && frameCount > 0) await frames(browser);
} finally {
    await browser.close();
}
