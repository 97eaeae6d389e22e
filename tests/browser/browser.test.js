// The WebAssembly build of the game, run in Debian's headless Chromium: the page plays the same
// game as the desktop binary, by touch, keeps progress through a killed browser, follows a turned
// phone, takes Escape and the back gesture as the back key, and tells what went wrong instead of
// showing a blank page.
//
// Needs build/web/dist (cmake --preset web) and build/release/quadrille; QUADRILLE_WEB_DIST and
// QUADRILLE_GAME_BINARY name others.
'use strict';
const assert = require('node:assert/strict');
const {execFile} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before, describe, test} = require('node:test');
const {promisify} = require('node:util');

const {serve} = require('./static-server');
const game = require('./game-page');

const ROOT = path.resolve(__dirname, '..', '..');
const DIST = process.env.QUADRILLE_WEB_DIST || path.join(ROOT, 'build', 'web', 'dist');
const DESKTOP = process.env.QUADRILLE_GAME_BINARY || path.join(ROOT, 'build', 'release', 'quadrille');

// The desktop binary with a data folder of its own: resolves to {status, stdout, stderr, kinds},
// kinds being what its store holds, key by key ('integer' or 'text', as SQLite names them).
async function desktop(args) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'quadrille-desktop-'));
  const run = promisify(execFile);
  try {
    let result;
    try {
      const {stdout, stderr} = await run(DESKTOP, [...args, '--data-dir', data], {timeout: 60000});
      result = {status: 0, stdout, stderr};
    } catch (error) {
      if (typeof error.code !== 'number') throw error;
      result = {status: error.code, stdout: error.stdout, stderr: error.stderr};
    }
    result.kinds = {};
    const file = path.join(data, 'prefs.sqlite3');
    if (fs.existsSync(file)) {
      const {stdout} = await run('sqlite3', [file, 'SELECT key, typeof(value) FROM prefs']);
      for (const line of stdout.trim().split('\n').filter(Boolean)) {
        const [key, kind] = line.split('|');
        result.kinds[key] = kind;
      }
    }
    return result;
  } finally {
    fs.rmSync(data, {recursive: true, force: true});
  }
}

// What the page's IndexedDB store holds, key by key, named as SQLite names the kinds.
function storedKinds(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('quadrille');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const read = request.result.transaction('prefs').objectStore('prefs');
      const keys = read.getAllKeys();
      const values = read.getAll();
      values.onsuccess = () => {
        const name = {number: 'integer', string: 'text'};
        resolve(Object.fromEntries(
            keys.result.map((key, i) => [key, name[typeof values.result[i]] || 'other'])));
      };
    };
  }));
}

// A browser on a profile of its own for the test's length.
async function withBrowser(body, profile = game.newProfile()) {
  const browser = await game.launch(profile);
  try {
    return await body(browser, profile);
  } finally {
    await browser.close().catch(() => {});
  }
}

// A finger on the page, in device pixels as the state dump gives them, moved the way a person
// moves one: a touch point a frame or two apart at a time.
class Finger {
  constructor(client, scale) {
    this.client = client;
    this.scale = scale;
    this.at = null;
  }
  async send(type, at) {
    const touchPoints = at ? [{x: at.x / this.scale, y: at.y / this.scale}] : [];
    await this.client.send('Input.dispatchTouchEvent', {type, touchPoints});
    await new Promise((done) => setTimeout(done, 30));
  }
  async press(at) {
    this.at = at;
    await this.send('touchStart', at);
  }
  async moveTo(to, steps = 10) {
    const from = this.at;
    for (let i = 1; i <= steps; ++i) {
      this.at = {x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps};
      await this.send('touchMove', this.at);
    }
  }
  async lift() {
    await this.send('touchEnd', null);
  }
}

// The centre of the board cell nearest to a point on the screen.
function nearestCell(state, point) {
  const board = state.boardScreen;
  const step = (board.right - board.left) / (state.grid.length - 1);
  const snap = (value, start) => start + Math.round((value - start) / step) * step;
  return {x: snap(point.x, board.left), y: snap(point.y, board.top)};
}

async function waitForCondition(page, check, what, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const state = await game.dumpState(page);
    if (check(state)) return state;
    if (Date.now() > end) throw new Error(what);
    await new Promise((done) => setTimeout(done, 100));
  }
}

describe('the game in the browser', () => {
  let server;
  before(async () => {
    assert.ok(fs.existsSync(path.join(DIST, 'index.html')),
              `no ${DIST}/index.html: build the page first (cmake --preset web)`);
    assert.ok(fs.existsSync(DESKTOP), `no ${DESKTOP}: build the release preset first`);
    server = await serve(DIST);
  });
  after(async () => {
    if (server) await server.close();
  });

  test('a seeded autoplay run prints the desktop build\'s summary line', async () => {
    const common = ['--start', 'challenge', '--seed', '7', '--autoplay', '--summary'];
    const cases = [
      // Drawn on the canvas, a frame per animation frame, each frame lasting 1/60 s.
      {page: [...common, '--moves', '6', '--fixed-dt'], desktop: [...common, '--moves', '6']},
      // Headless in the page too: many frames per animation frame, nothing drawn.
      {page: [...common, '--moves', '40', '--headless'], desktop: [...common, '--moves', '40']},
      {page: ['--start', 'level:2', '--seed', '3', '--autoplay', '--summary', '--headless'],
       desktop: ['--start', 'level:2', '--seed', '3', '--autoplay', '--summary']},
    ];
    for (const c of cases) {
      // Each run starts without saved progress, as the desktop's fresh data folder does.
      await withBrowser(async (browser) => {
        const native = await desktop([...c.desktop, '--headless', '--window', '720x1280']);
        assert.equal(native.status, 0, native.stderr);
        const page = await game.open(browser, server.url, c.page);
        assert.equal(await game.waitForExit(page, 120000), 0, page.lines.join('\n'));
        assert.equal(game.summaryLine(page), native.stdout.trim(),
                     `page and desktop disagree for ${c.page.join(' ')}`);
        assert.deepEqual(page.errors, []);
      });
    }
  });

  test('a touch drag places a tray piece on the board, and a sound starts', async () => {
    // Counts the sounds Web Audio starts.
    const countSounds = () => {
      window.soundsStarted = 0;
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function(...args) {
        window.soundsStarted++;
        return start.apply(this, args);
      };
    };
    await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url, ['--start', 'challenge', '--seed', '11'],
                                   {before: countSounds});
      const ready = await game.waitForTray(page);
      assert.equal(game.filledCells(ready), 0);
      const finger = new Finger(await page.createCDPSession(), game.PHONE.deviceScaleFactor);
      // Press on the middle piece and carry it over the board; the piece floats above the
      // finger, so the player then looks where its blocks are and nudges them onto the cells.
      await finger.press(ready.tray[1].screen);
      const board = ready.boardScreen;
      await finger.moveTo({x: (board.left + board.right) / 2, y: board.bottom});
      const held = await game.dumpState(page);
      const block = held.tray[1].blocks[0];
      const cell = nearestCell(held, block);
      await finger.moveTo({x: finger.at.x + cell.x - block.x, y: finger.at.y + cell.y - block.y}, 3);
      await new Promise((done) => setTimeout(done, 150));
      await finger.lift();
      const placed = await waitForCondition(page, (s) => game.filledCells(s) > 0,
                                            'the drag placed nothing on the board');
      assert.equal(game.filledCells(placed), ready.tray[1].blocks.length);
      // The press made the audio context; picking up and placing the piece sound.
      await page.waitForFunction(() => window.soundsStarted > 0, {timeout: 5000, polling: 50});
      assert.deepEqual(page.errors, []);
    });
  });

  test('without a command line the page opens on the menu, whose challenge button plays', async () => {
    await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url, []);
      await page.waitForFunction(() => typeof window.quadrilleDumpState === 'function',
                                 {timeout: 30000, polling: 50});
      const menu = await waitForCondition(page, (s) => s.screen === 'menu',
                                          'the page did not open on the menu');
      assert.deepEqual(menu.popups, []);
      // The challenge button: the first of the round buttons, a quarter of the way up a phone
      // held upright (the layout is 1080 units wide, 378 of them left of the middle).
      const {width, height} = menu.screenSize;
      const finger = new Finger(await page.createCDPSession(), game.PHONE.deviceScaleFactor);
      await finger.press({x: width * (540 - 378) / 1080, y: height * (1 - 0.27)});
      await finger.lift();
      const playing = await waitForCondition(page, (s) => s.screen === 'game',
                                             'the challenge button started nothing');
      assert.equal(playing.gameMode, 'CHALLENGE');
      assert.deepEqual(page.errors, []);
    });
  });

  test('the level files and sounds come after the first frame, and the game waits for them', async () => {
    await withBrowser(async (browser) => {
      // Held back by the page until the test lets them come.
      const page = await game.open(browser, server.url, [], {params: {hold: 'rest'}});
      const asked = [];
      page.on('request', (request) => asked.push(path.basename(new URL(request.url()).pathname)));
      await page.waitForFunction(() => performance.getEntriesByName('quadrille-first-frame').length,
                                 {timeout: 30000, polling: 50});
      await new Promise((done) => setTimeout(done, 500));
      const waiting = await game.dumpState(page);
      assert.equal(waiting.screen, 'menu');
      assert.equal(waiting.frames, 1, 'the game stepped on without its levels and sounds');
      // A press meanwhile waits with the game: the challenge button (as in the menu's test).
      const {width, height} = waiting.screenSize;
      const finger = new Finger(await page.createCDPSession(), game.PHONE.deviceScaleFactor);
      await finger.press({x: width * (540 - 378) / 1080, y: height * (1 - 0.27)});
      await finger.lift();
      assert.equal((await game.dumpState(page)).frames, 1);
      assert.ok(!asked.includes('quadrille-rest.data'));
      await page.evaluate(() => window.quadrilleReleaseRest());
      const playing = await waitForCondition(page, (s) => s.screen === 'game',
                                             'the press made before the levels came was lost');
      assert.equal(playing.gameMode, 'CHALLENGE');
      assert.ok(asked.includes('quadrille-rest.data'));
      assert.deepEqual(page.errors, []);

      // A start that reads a level at once waits for them before it sets the game up.
      const level = await game.open(browser, server.url, ['--start', 'level:2'],
                                    {params: {hold: 'rest'}});
      await level.waitForFunction(() => typeof window.quadrilleReleaseRest === 'function',
                                  {timeout: 30000, polling: 50});
      await new Promise((done) => setTimeout(done, 500));
      assert.equal(await level.evaluate(
                       () => performance.getEntriesByName('quadrille-initialized').length), 0);
      await level.evaluate(() => window.quadrilleReleaseRest());
      await level.waitForFunction(
          () => performance.getEntriesByName('quadrille-initialized').length,
          {timeout: 30000, polling: 50});
      const started = await waitForCondition(level, (s) => s.screen === 'game',
                                             'the level did not start once its files came');
      assert.equal(started.gameMode, 'LEVEL');
      assert.ok(!level.lines.some((line) => /error|cannot/i.test(line)), level.lines.join('\n'));
      assert.deepEqual(level.errors, []);
    });
  });

  test('a move survives a killed browser', async () => {
    const profile = game.newProfile();
    const before = await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url,
                                   ['--start', 'challenge', '--seed', '5', '--autoplay',
                                    '--moves', '2', '--fixed-dt']);
      assert.equal(await game.waitForExit(page), 0, page.lines.join('\n'));
      const state = await game.dumpState(page);
      // Once the browser has the last save on the disk (a few milliseconds after the move), and
      // then at once, as a crash or a phone's task killer would: the whole browser, every process.
      await page.waitForFunction(() => window.quadrilleSavesPending() === 0, {polling: 10});
      process.kill(-browser.process().pid, 'SIGKILL');
      await new Promise((done) => browser.process().once('exit', done));
      return state;
    }, profile);
    assert.ok(game.filledCells(before) > 0);

    await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url, ['--start', 'challenge', '--seed', '9']);
      const after = await game.waitForTray(page);
      assert.deepEqual(after.grid, before.grid, 'the board after the kill is not the one before');
      assert.equal(after.moves, 0);
    }, profile);
    fs.rmSync(profile, {recursive: true, force: true});
  });

  test('the page stores what the desktop stores, of the same kinds', async () => {
    // A won level keeps a number (the level is complete) beside texts (the saved game).
    const args = ['--start', 'level:2', '--seed', '3', '--autoplay', '--headless'];
    const native = await desktop(args);
    assert.equal(native.status, 0, native.stderr);
    assert.ok(Object.values(native.kinds).includes('integer'), JSON.stringify(native.kinds));
    await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url, args);
      assert.equal(await game.waitForExit(page), 0, page.lines.join('\n'));
      assert.deepEqual(await storedKinds(page), native.kinds);
    });
  });

  test('the canvas follows a turned phone and a hidden page', async () => {
    await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url, ['--start', 'challenge']);
      const upright = await game.waitForTray(page);
      assert.deepEqual(upright.screenSize, {width: 720, height: 1280});
      await page.setViewport({...game.PHONE, width: 640, height: 360});
      const turned = await waitForCondition(page, (s) => s.screenSize.width === 1280,
                                            'the game kept its upright size');
      assert.deepEqual(turned.screenSize, {width: 1280, height: 720});
      await page.waitForFunction(() => {
        const canvas = document.getElementById('canvas');
        return canvas.width === 1280 && canvas.height === 720;
      }, {timeout: 5000});
      // A canvas of no size draws nothing and keeps the game's size; play goes on.
      await page.evaluate(() => { document.getElementById('canvas').style.display = 'none'; });
      const hidden = await game.dumpState(page);
      await waitForCondition(page, (s) => s.frames > hidden.frames + 10, 'the game stopped');
      const stillHidden = await game.dumpState(page);
      assert.deepEqual(stillHidden.screenSize, {width: 1280, height: 720});
      await page.evaluate(() => { document.getElementById('canvas').style.display = ''; });
      await waitForCondition(page, (s) => s.frames > stillHidden.frames + 5, 'the game stopped');
      assert.deepEqual(page.errors, []);
    });
  });

  test('Escape and the browser\'s back gesture are the game\'s back key', async () => {
    await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url, ['--start', 'challenge', '--seed', '11']);
      const ready = await game.waitForTray(page);
      assert.equal(ready.backKeys, 0);
      const address = page.url();
      // The back key on the game screen opens the settings, and closes them again.
      const back = async (count, popups, what) => {
        const state = await waitForCondition(
            page, (s) => s.backKeys === count && s.popups.join() === popups.join(),
            `${what}: back keys and popups not ${count} and [${popups}]`);
        await new Promise((done) => setTimeout(done, 400));  // the popup has come in or gone
        return state;
      };
      // A press makes the history entry that the back gesture takes.
      const finger = new Finger(await page.createCDPSession(), game.PHONE.deviceScaleFactor);
      const board = ready.boardScreen;
      await finger.press({x: (board.left + board.right) / 2, y: (board.top + board.bottom) / 2});
      await finger.lift();
      await page.evaluate(() => history.back());
      await back(1, ['setting'], 'going back in the history');
      await page.keyboard.press('Escape');
      await back(2, [], 'Escape');
      // A held key repeats; the game takes it once.
      await page.keyboard.down('Escape');
      await page.keyboard.down('Escape');
      await page.keyboard.up('Escape');
      await back(3, ['setting'], 'a held Escape');
      // Escape made the entry again, so the next back gesture is the game's too.
      await page.evaluate(() => history.back());
      const after = await back(4, [], 'going back in the history again');
      assert.equal(page.url(), address);
      assert.equal(after.screen, 'game');
      assert.deepEqual(after.grid, ready.grid);
      await waitForCondition(page, (s) => s.frames > after.frames + 10, 'the game stopped');
      assert.deepEqual(page.errors, []);
    });
  });

  test('the play keys pick a piece up, move it and place it, and Tab stays the game\'s', async () => {
    await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url, ['--start', 'challenge', '--seed', '11']);
      const ready = await game.waitForTray(page);
      const filled = (s) => s.grid.flat().filter((id) => id >= 0).length;
      await page.keyboard.press('Enter');  // the framed tray piece onto the board's middle
      await page.keyboard.press('KeyW');   // a cell up
      await new Promise((done) => setTimeout(done, 400));  // grown, its landing place found
      await page.keyboard.press('Space');
      const placed = await waitForCondition(
          page, (s) => filled(s) > filled(ready), 'the keys placed no piece');
      assert.deepEqual(placed.popups, []);
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(
          () => document.activeElement === document.body ||
              document.activeElement === document.getElementById('canvas'));
      assert.ok(focused, 'Tab moved the page\'s focus away from the game');
      assert.deepEqual(page.errors, []);
    });
  });

  test('a game controller picks up and puts back, and one unplugged lets its piece go', async () => {
    // A controller of the standard mapping that the test presses the buttons of.
    const stubPad = () => {
      window.quadrillePad = {
        index: 0, connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
        buttons: Array.from({length: 17}, () => ({pressed: false, value: 0})),
      };
      navigator.getGamepads = () => [window.quadrillePad];
    };
    await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url, ['--start', 'challenge', '--seed', '11'],
                                   {before: stubPad});
      const ready = await game.waitForTray(page);
      // As a browser does once a controller is used on the page.
      await page.evaluate(() => {
        const plugged = new Event('gamepadconnected');
        Object.defineProperty(plugged, 'gamepad', {value: window.quadrillePad});
        window.dispatchEvent(plugged);
      });
      const pause = (ms) => new Promise((done) => setTimeout(done, ms));
      const pressButton = async (button) => {
        await page.evaluate((b) => { window.quadrillePad.buttons[b].pressed = true; }, button);
        await pause(150);
        await page.evaluate((b) => { window.quadrillePad.buttons[b].pressed = false; }, button);
        await pause(150);
      };
      const A = 0;
      const B = 1;
      // A picked-up piece leaves its place in the tray for the board.
      const lifted = (s) => s.tray.some((slot, i) => slot.screen.x !== ready.tray[i].screen.x ||
                                                     slot.screen.y !== ready.tray[i].screen.y);
      // A picks the framed piece up; B, the back key, puts it back rather than opening the
      // settings.
      await pressButton(A);
      await waitForCondition(page, lifted, 'A picked no piece up');
      await pressButton(B);
      await pause(300);
      assert.deepEqual((await game.dumpState(page)).popups, [], 'B did not put the piece back');
      // Picked up again and unplugged: the piece goes back, so Escape is the game's again.
      await pressButton(A);
      await waitForCondition(page, lifted, 'A picked no piece up the second time');
      await page.evaluate(() => {
        window.quadrillePad = null;
        const gone = new Event('gamepaddisconnected');
        Object.defineProperty(gone, 'gamepad', {value: {index: 0}});
        window.dispatchEvent(gone);
      });
      await pause(300);
      await page.keyboard.press('Escape');
      const after = await waitForCondition(
          page, (s) => s.popups.join() === 'setting', 'the unplugged controller kept its piece');
      assert.deepEqual(after.grid, ready.grid);
      assert.deepEqual(page.errors, []);
    });
  });

  test('storage the browser refuses falls back, and play without saving says so', async () => {
    const noIndexedDb = () => {
      Object.defineProperty(window, 'indexedDB', {get() { throw new Error('refused'); }});
    };
    const noStorage = () => {
      Object.defineProperty(window, 'indexedDB', {get() { throw new Error('refused'); }});
      Object.defineProperty(window, 'localStorage', {get() { throw new Error('refused'); }});
    };
    const args = ['--start', 'challenge', '--seed', '4', '--autoplay', '--moves', '1', '--fixed-dt'];
    await withBrowser(async (browser) => {
      // localStorage instead: progress is kept, and the game plays on without a notice.
      let page = await game.open(browser, server.url, args, {before: noIndexedDb});
      assert.equal(await game.waitForExit(page), 0);
      const played = await game.dumpState(page);
      assert.equal(played.saveProblem, '');
      await page.close();
      page = await game.open(browser, server.url, ['--start', 'challenge'], {before: noIndexedDb});
      const reloaded = await game.waitForTray(page);
      assert.deepEqual(reloaded.grid, played.grid);
      await page.close();
      // Neither: the game plays, and its save notice says that nothing is kept.
      page = await game.open(browser, server.url, ['--start', 'challenge'], {before: noStorage});
      const unsaved = await game.waitForTray(page);
      assert.match(unsaved.saveProblem, /keep nothing/);
      assert.ok(page.lines.some((line) => /nothing will be saved/.test(line)), page.lines.join('\n'));
    });
  });

  test('a bad command line shows the desktop\'s message in the page', async () => {
    const cases = [['--moves', '3'], ['--seed', 'x'], ['--start', 'level:9999']];
    await withBrowser(async (browser) => {
      for (const args of cases) {
        const native = await desktop(['--headless', '--frames', '1', ...args]);
        assert.notEqual(native.status, 0);
        const page = await game.open(browser, server.url, ['--headless', '--frames', '1', ...args]);
        assert.equal(await game.waitForExit(page), native.status, args.join(' '));
        const shown = await page.$eval('#problem', (box) => box.hidden ? '' : box.textContent);
        assert.equal(shown.trim(), native.stderr.trim(), args.join(' '));
        await page.close();
      }
    });
  });

  test('the module starts from a server that does not give .wasm its type, and a missing one is told', async () => {
    const wasm = fs.readFileSync(path.join(DIST, 'quadrille.wasm'));
    const cases = [
      {name: 'untyped', respond: {status: 200, contentType: 'application/octet-stream', body: wasm}},
      {name: 'missing', respond: {status: 404, contentType: 'text/plain', body: 'not here'}},
    ];
    await withBrowser(async (browser) => {
      for (const {name, respond} of cases) {
        const page = await browser.newPage();
        await page.setViewport(game.PHONE);
        page.lines = [];
        page.on('console', (message) => page.lines.push(message.text()));
        await page.setRequestInterception(true);
        page.on('request', (request) => {
          if (request.url().endsWith('/quadrille.wasm')) request.respond(respond);
          else request.continue();
        });
        await page.goto(server.url + 'index.html?args=' +
                        encodeURIComponent('--start challenge --headless --frames 3'));
        if (name === 'untyped') {
          assert.equal(await game.waitForExit(page), 0, page.lines.join('\n'));
        } else {
          await page.waitForSelector('#problem:not([hidden])', {timeout: 30000});
          const shown = await page.$eval('#problem', (box) => box.textContent);
          assert.match(shown, /could not load quadrille\.wasm \(.*404/);
        }
        await page.close();
      }
    });
  });

  test('a browser without WebAssembly is told so', async () => {
    await withBrowser(async (browser) => {
      const page = await game.open(browser, server.url, [],
                                   {before: () => { delete window.WebAssembly; }});
      await page.waitForSelector('#problem:not([hidden])', {timeout: 5000});
      const shown = await page.$eval('#problem', (box) => box.textContent);
      assert.match(shown, /needs a browser that runs WebAssembly/);
    });
  });
});
