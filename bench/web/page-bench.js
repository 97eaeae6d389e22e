// Measures the browser build in Debian's headless Chromium: the time of a frame at 720 x 1280
// (the SIMD and the portable build), the first frame after navigation from a server on
// 127.0.0.1, the module's memory, and the download of build/web/dist compressed with brotli.
//
//   node bench/web/page-bench.js [frames]      (after scripts/web-build.sh; default 600 frames)
//
// A frame is one animation-frame callback of the game: input, the game's step, drawing into
// the module's buffer and putImageData onto the canvas. Timing runs on whatever cores the caller
// gives it (taskset -c 0,1 for quiet ones).
'use strict';
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const game = require('../../tests/browser/game-page');
const {serve} = require('../../tests/browser/static-server');

const DIST = process.env.QUADRILLE_WEB_DIST ||
             path.join(__dirname, '..', '..', 'build', 'web', 'dist');
const FRAMES = Number(process.argv[2] || 600);
const LOADS = Number(process.env.QUADRILLE_BENCH_LOADS || 5);

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return {median: percentile(sorted, 0.5), p90: percentile(sorted, 0.9),
          p99: percentile(sorted, 0.99), n: sorted.length};
}

const ms = (value) => value.toFixed(2) + ' ms';
const mib = (bytes) => (bytes / 1048576).toFixed(2) + ' MiB';

// Times every main-loop iteration of an autoplayed challenge drawn at 720 x 1280.
async function frameTimes(browser, url, build) {
  const page = await browser.newPage();
  await page.setViewport(game.PHONE);
  await page.evaluateOnNewDocument((wanted) => {
    window.frameTimes = [];
    let started = 0;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      set(module) {
        module.preMainLoop = () => { started = performance.now(); };
        module.postMainLoop = () => {
          if (window.frameTimes.length < wanted) window.frameTimes.push(performance.now() - started);
        };
        Object.defineProperty(window, 'Module', {value: module, writable: true, configurable: true});
      },
    });
  }, FRAMES);
  const args = '--start challenge --seed 7 --autoplay --fixed-dt';
  await page.goto(`${url}index.html?build=${build}&args=${encodeURIComponent(args)}`);
  await page.waitForFunction((wanted) => window.frameTimes.length >= wanted,
                             {timeout: 120000, polling: 200}, FRAMES);
  const times = await page.evaluate(() => window.frameTimes.slice(30));  // past the first ones
  const memory = await page.evaluate(() => ({
    heapTop: Module._quadrille_heap_top(),
    memory: Module.HEAPU8.length,
  }));
  const size = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return `${canvas.width} x ${canvas.height}`;
  });
  await page.close();
  return {times: summary(times), memory, size};
}

// The time from the start of navigation to the first frame on the canvas, loading everything
// anew (the server forbids caching, and each load has a fresh browser profile), with the moments
// the game's main started and its set-up ended (the page's marks) on the way.
async function firstFrames(url, build) {
  const loads = [];
  for (let i = 0; i < LOADS; ++i) {
    const profile = game.newProfile();
    const browser = await game.launch(profile);
    const page = await browser.newPage();
    await page.setViewport(game.PHONE);
    await page.goto(`${url}index.html?build=${build}&args=${encodeURIComponent('--start challenge')}`);
    await page.waitForFunction(() => performance.getEntriesByName('quadrille-first-frame').length,
                               {timeout: 30000, polling: 20});
    loads.push(await page.evaluate(() => {
      const at = (name) => {
        const mark = performance.getEntriesByName('quadrille-' + name)[0];
        return mark ? mark.startTime : NaN;
      };
      return {first: at('first-frame'), main: at('main'), initialized: at('initialized')};
    }));
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  const of = (key) => summary(loads.map((load) => load[key]));
  return {first: of('first'), main: of('main'), initialized: of('initialized'),
          all: loads.map((load) => load.first)};
}

function brotliSizes() {
  const sizes = {};
  for (const name of fs.readdirSync(DIST).sort()) {
    const file = path.join(DIST, name);
    if (!fs.statSync(file).isFile()) continue;
    sizes[name] = {raw: fs.statSync(file).size,
                   brotli: execFileSync('brotli', ['-c', '-q', '11', file],
                                         {maxBuffer: 1 << 28}).length};
  }
  return sizes;
}

(async () => {
  const server = await serve(DIST);
  const profile = game.newProfile();
  const browser = await game.launch(profile);
  try {
    for (const build of ['quadrille', 'quadrille-nosimd']) {
      const result = await frameTimes(browser, server.url, build);
      console.log(`${build}: frame at ${result.size}: median ${ms(result.times.median)}, ` +
                  `p90 ${ms(result.times.p90)}, p99 ${ms(result.times.p99)} ` +
                  `(${result.times.n} frames); heap top ${mib(result.memory.heapTop)}, ` +
                  `memory ${mib(result.memory.memory)}`);
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  for (const build of ['quadrille', 'quadrille-nosimd']) {
    const first = await firstFrames(server.url, build);
    const sorted = [...first.all].sort((a, b) => a - b);
    console.log(`${build}: first frame after navigation: median ${ms(first.first.median)}, ` +
                `${ms(sorted[0])} to ${ms(sorted[sorted.length - 1])} (${first.first.n} loads: ` +
                `${first.all.map((time) => time.toFixed(0)).join(', ')}); medians: main from ` +
                `${ms(first.main.median)}, set up by ${ms(first.initialized.median)}`);
  }
  await server.close();

  const sizes = brotliSizes();
  let all = 0;
  for (const [name, size] of Object.entries(sizes)) {
    console.log(`  ${name}: ${size.raw} bytes, ${size.brotli} with brotli`);
    all += size.brotli;
  }
  const one = ['index.html', 'quadrille-data.js', 'quadrille.data', 'quadrille-rest-data.js',
               'quadrille-rest.data', 'quadrille.js', 'quadrille.wasm']
                  .reduce((sum, name) => sum + (sizes[name] ? sizes[name].brotli : 0), 0);
  console.log(`download with brotli: ${mib(one)} for a browser with SIMD (the page, the resources ` +
              `and one build); ${mib(all)} for the whole folder`);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
