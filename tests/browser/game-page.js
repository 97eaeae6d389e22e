// Drives the game's page in Debian's headless Chromium: launching the browser (on a profile
// folder of its own, so a test can kill it and start again on the same one), opening the page
// with a command line, and reading what the game says.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.QUADRILLE_CHROMIUM || '/usr/bin/chromium';
// A phone held upright: 360 x 640 CSS pixels at two device pixels each, so the game draws at
// 720 x 1280.
const PHONE = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

function newProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'quadrille-chromium-'));
}

// Runs as root in containers: Chromium's sandbox needs user namespaces it may not have.
// Headless Chromium still builds its address bar's suggestion popup, a page of the browser's own
// in a renderer of its own, when a page is opened, and that keeps a core busy for more than a
// second; a headless browser shows no address bar, so the popup is switched off. On the two
// cores of a timing run it took half of the processor time while the game's page loaded.
async function launch(profile) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--disable-gpu', '--no-first-run',
           '--no-default-browser-check', '--disable-background-timer-throttling',
           '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
           '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup'],
  });
}

// Opens the page with the given command line (and more of the address's parameters, as in
// {hold: 'rest'}). The page keeps everything the game printed and every error the page raised.
async function open(browser, baseUrl, args, {viewport = PHONE, before, params = {}} = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.lines = [];
  page.errors = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.errors.push(error.message));
  if (before) await page.evaluateOnNewDocument(before);
  const search = new URLSearchParams(params);
  if (args.length) search.set('args', args.join(' '));
  const query = search.toString() ? '?' + search.toString().replace(/\+/g, '%20') : '';
  await page.goto(baseUrl + 'index.html' + query);
  return page;
}

// Resolves to the run's exit status once the game has ended (Module.exitStatus is set).
async function waitForExit(page, timeout = 60000) {
  await page.waitForFunction(() => window.Module && window.Module.exitStatus !== undefined,
                             {timeout, polling: 50});
  return page.evaluate(() => window.Module.exitStatus);
}

// The summary line the run printed to the console.
function summaryLine(page) {
  return page.lines.find((line) => line.startsWith('{"mode"'));
}

async function dumpState(page) {
  const text = await page.evaluate(() => window.quadrilleDumpState());
  return JSON.parse(text);
}

// Waits until the game is on its game screen with a full tray that has stopped moving, and
// returns that state.
async function waitForTray(page, timeout = 30000) {
  await page.waitForFunction(() => typeof window.quadrilleDumpState === 'function',
                             {timeout, polling: 50});
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    const state = await dumpState(page);
    const ready = state.screen === 'game' && state.tray.every((slot) => slot.canSelect);
    if (ready && last && JSON.stringify(last.tray) === JSON.stringify(state.tray)) return state;
    last = ready ? state : null;
    await new Promise((done) => setTimeout(done, 150));
  }
  throw new Error('the game never showed a full, settled tray');
}

function filledCells(state) {
  return state.grid.flat().filter((id) => id >= 0).length;
}

module.exports = {PHONE, newProfile, launch, open, waitForExit, summaryLine, dumpState,
                  waitForTray, filledCells};
