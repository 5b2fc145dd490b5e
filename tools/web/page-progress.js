// The page test of stored progress: the game itself stores a level, and a reload shows it. Level
// 1 is played and won in the page as a player would: each turn the board is read from a
// screenshot (which cells hold an egg of which colour), the egg in the launcher is aimed by a
// click at the empty cell beside the biggest group of its colour that a straight shot reaches
// (swapping first when the thrower's egg has a better one), until the won popup comes. Then the
// page is reloaded and its menu's "LEVEL 2" is compared with the native offscreen render of the
// menu over the settings the page stored, and against the render of a new player's "LEVEL 1".
// Last, a link planted in the writable folder is not written through.
// Called from page-tests.js's main() with its helpers; closes its page when done.
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');

// The lattice in points: columns 30 apart, rows 30 √3 / 2, eggs touch closer than 15 √3; row 0's
// centres 24.8 below the ceiling's. Rows read: the eggs of level 1 stay well above the launcher,
// where the next egg comes in.
const columnPoints = 30;
const contactPoints = 15 * Math.sqrt(3);
const belowCeilingPoints = 24.8;
const rows = 9;

// Reads the cells from a screenshot of the canvas: for each cell centre, the colour of the egg's
// body a little left of and below its centre (its symbol is in the middle), or null where the
// background shows.
const readCells = (shot, centres, scale) => JSON.parse(execFileSync('/usr/bin/python3', ['-c', `
import colorsys, json, sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
scale = float(sys.argv[3])
kinds = []
for x, y in json.loads(sys.argv[2]):
    px = (int(x - 9 * scale), int(y + 4 * scale))
    if not (0 <= px[0] < image.width and 0 <= px[1] < image.height):
        kinds.append(None)
        continue
    r, g, b = image.getpixel(px)
    spread = max(r, g, b) - min(r, g, b)
    if max(r, g, b) > 160 and spread < 120:
        kinds.append(None)  # sky, clouds: no egg
    elif spread < 50:
        kinds.append("grey")
    else:
        hue = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)[0] * 360
        kinds.append("hue%d" % (round(hue / 30) % 12))
print(json.dumps(kinds))
`, shot, JSON.stringify(centres), String(scale)], {encoding: 'utf8'}));

// The lattice in canvas pixels, centred on the launcher: row 0 is a long row (8 cells), the next
// a short one (7), and so on.
function cellsOf(launcher, rowZeroY, scale) {
  const column = columnPoints * scale;
  const cells = [];
  for (let row = 0; row < rows; row++) {
    const long = row % 2 === 0;
    for (let c = 0; c < (long ? 8 : 7); c++) {
      cells.push({row, c, x: launcher.x + (c - (long ? 3.5 : 3)) * column,
                  y: rowZeroY + row * column * Math.sqrt(3) / 2});
    }
  }
  return cells;
}

const near = (a, b, scale) => Math.hypot(a.x - b.x, a.y - b.y) < columnPoints * scale * 1.1;

// How far point p lies from the segment from a to b.
function distanceToSegment(p, a, b) {
  const dx = b.x - a.x, dy = b.y - a.y;
  const t = Math.max(0, Math.min(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The best empty cell for an egg of `kind` from the launcher: reached by a straight shot that
// touches no egg on its way, beside eggs (or under the ceiling), scored by the size of the
// groups of that colour it joins (3 or more clear).
function bestTarget(cells, kind, launcher, scale) {
  let best = null;
  for (const cell of cells) {
    if (cell.kind) continue;
    const beside = cells.filter((other) => other.kind && near(other, cell, scale));
    if (!beside.length && cell.row !== 0) continue;
    const clear = cells.every((other) => !other.kind ||
        distanceToSegment(other, launcher, cell) >= (contactPoints + 1) * scale);
    if (!clear) continue;
    // The group of that colour each touching egg belongs to.
    const joined = new Set();
    const grow = (egg) => {
      if (joined.has(egg)) return;
      joined.add(egg);
      cells.filter((other) => other.kind === kind && near(other, egg, scale)).forEach(grow);
    };
    beside.filter((other) => other.kind === kind).forEach(grow);
    const score = joined.size * 10 + (rows - cell.row);
    if (!best || score > best.score) best = {cell, score, group: joined.size};
  }
  return best;
}

// The native desktop game's offscreen render of the menu at the canvas's size over a data folder
// (XDG_DATA_HOME).
function nativeMenu(nativeGame, resourceRoot, frame, dataHome, shot) {
  execFileSync(nativeGame, ['--offscreen', '--silent', '--frame', frame, '--resources',
                            resourceRoot, '--seed', '1', '--screenshot', `${shot}@5`,
                            '--run-time', '5.1'],
               {stdio: 'ignore', env: {...process.env, XDG_DATA_HOME: dataHome,
                                       SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}});
}

// The picture's box (x0, y0, x1, y1 in pixels), as a file beside it.
function cropped(shot, box) {
  const out = shot.replace(/\.png$/, '-caption.png');
  execFileSync('/usr/bin/python3', ['-c', `
import sys
from PIL import Image
box = [int(float(v)) for v in sys.argv[3:7]]
Image.open(sys.argv[1]).convert("RGB").crop(box).save(sys.argv[2])
`, shot, out, ...box.map(String)]);
  return out;
}

// The mean difference of two pictures of one size (compare_png.py's figure).
function difference(a, b) {
  let text;
  try {
    text = execFileSync('/usr/bin/python3', [path.join(__dirname, 'compare_png.py'), a, b, '255'],
                        {encoding: 'utf8'});
  } catch (e) {
    text = (e.stdout || '') + e.message;
  }
  const match = /mean difference ([0-9.]+)/.exec(text);
  return match ? Number(match[1]) : Infinity;
}

module.exports = async function progressTests(browser, server,
                                              {openPage, check, sleep, work, nativeGame, resourceRoot}) {
  const page = await openPage(browser, {width: 360, height: 640, ratio: 1.5});
  try {
    await page.send('Page.navigate', {url: server.url});
    await page.waitScreen('MainMenu', 20000);
    await sleep(1500);
    const stored = () => page.evaluate(
        "(function() { try { return Module.FS.readFile('/save/settings.plist', {encoding: 'utf8'}); }" +
        " catch (e) { return ''; } })()");
    const levelOf = (plist) => {
      const match = /<key>CurrentLevel<\/key>\s*<integer>(\d+)<\/integer>/.exec(plist);
      return match ? Number(match[1]) : 1;
    };
    const startLevel = levelOf(await stored());
    // The canvas alone (the page has more below it), in its own pixels; the layout is 480 points
    // high.
    const [cssWidth, cssHeight, pixelWidth, pixelHeight] = await page.evaluate(
        '[Module.canvas.clientWidth, Module.canvas.clientHeight, Module.canvas.width, Module.canvas.height]');
    const scale = pixelHeight / 480;
    const canvasShot = async (file) => {
      const {data} = await page.send('Page.captureScreenshot', {
        format: 'png', clip: {x: 0, y: 0, width: cssWidth, height: cssHeight, scale: pixelWidth / cssWidth / 1.5}});
      fs.writeFileSync(file, Buffer.from(data, 'base64'));
    };
    await page.click(await page.centreOf('btnLevel'));
    await page.waitScreen('MainGame');
    await sleep(2000); // the eggs jump into the launcher

    // Tab swaps the eggs; the thrower's throw takes most of a second.
    const swap = async () => {
      for (const type of ['keyDown', 'keyUp']) {
        await page.send('Input.dispatchKeyEvent', {type, key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9});
      }
      await sleep(900);
    };
    const visible = (name) => page.evaluate(`Module.pelloraNodeCentre(${JSON.stringify(name)}) !== null`);
    const shot = path.join(work, 'progress-turn.png');
    let won = false, shotsTaken = 0, syncsBeforeLastShot = 0;
    for (let turn = 0; turn < 60 && !won; turn++) {
      if (await visible('btnRetryFail')) break;
      const launcher = await page.evaluate("(function() { var g = Module.pelloraNodeCentre('gunNode');" +
                                           " return {x: g[0], y: g[1]}; })()");
      // Row 0 hangs below the ceiling, which comes down every eighth shot.
      const ceiling = await page.evaluate("Module.pelloraNodeCentre('wallTop')[1]");
      const cells = cellsOf(launcher, ceiling + belowCeilingPoints * scale, scale);
      await canvasShot(shot);
      const kinds = readCells(shot, [...cells.map((cell) => [cell.x, cell.y]), [launcher.x, launcher.y]],
                              scale);
      cells.forEach((cell, i) => { cell.kind = kinds[i]; });
      if (!cells.some((cell) => cell.kind)) {
        await sleep(500); // the last eggs fall; the popup comes
        won = await visible('btnNextSuccess');
        continue;
      }
      let target = bestTarget(cells, kinds[cells.length], launcher, scale);
      if (!target || target.group < 2) {
        // The thrower's egg may do better: swap, and read the launcher again.
        await swap();
        await canvasShot(shot);
        const other = bestTarget(cells, readCells(shot, [[launcher.x, launcher.y]], scale)[0],
                                 launcher, scale);
        if (other && (!target || other.score >= target.score)) {
          target = other;
        } else if (target) {
          await swap(); // the first egg does better: back to it
        }
      }
      if (!target) break; // nothing reachable: the test says so below
      syncsBeforeLastShot = await page.evaluate('Module.pelloraSyncs || 0');
      await page.click(await page.cssOf([target.cell.x, target.cell.y]));
      shotsTaken++;
      await sleep(1800); // the flight, the clearing, the fall
      won = await visible('btnNextSuccess');
    }
    check('level 1 is won in the page', won, `after ${shotsTaken} shots`);
    if (!won) return;
    const plist = await page.waitFor(`(function() {
      try {
        var text = Module.FS.readFile('/save/settings.plist', {encoding: 'utf8'});
        return /<key>CurrentLevel<\\/key>\\s*<integer>${startLevel + 1}<\\/integer>/.test(text) && text;
      } catch (e) { return false; }
    })()`, 5000).catch(() => '');
    check('the won level is stored', plist !== '', `CurrentLevel ${levelOf(await stored())}`);

    // Once the win's write is in IndexedDB, the reload reads the stored level back.
    await page.waitFor(`(Module.pelloraSyncs || 0) > ${syncsBeforeLastShot}`, 5000).catch(() => {});
    await page.send('Page.reload');
    await page.waitScreen('MainMenu', 20000);
    await sleep(1500); // the menu's timeline at rest
    const menu = path.join(work, 'progress-menu.png');
    await canvasShot(menu);
    if (!nativeGame) return;
    const button = await page.waitFor("Module.pelloraNodeCentre('btnLevel')");
    // The caption of the Level button: 100 by 27 points about its centre.
    const caption = [button[0] - 50 * scale, button[1] - 15 * scale, button[0] + 50 * scale,
                     button[1] + 12 * scale];
    // A new player's menu first: its data folder shows where the desktop game keeps the
    // settings, where the page's go for the second render.
    const newHome = path.join(work, 'progress-new');
    fs.mkdirSync(newHome, {recursive: true});
    const newShot = path.join(work, 'native-new-menu.png');
    const frame = `${pixelWidth}x${pixelHeight}`;
    nativeMenu(nativeGame, resourceRoot, frame, newHome, newShot);
    const settings = fs.readdirSync(newHome, {recursive: true})
                         .find((name) => path.basename(name) === 'settings.plist');
    const storedHome = path.join(work, 'progress-stored');
    const storedSettings = path.join(storedHome, settings || 'settings.plist');
    fs.mkdirSync(path.dirname(storedSettings), {recursive: true});
    fs.writeFileSync(storedSettings, plist);
    const storedShot = path.join(work, 'native-stored-menu.png');
    nativeMenu(nativeGame, resourceRoot, frame, storedHome, storedShot);
    const toStored = difference(cropped(menu, caption), cropped(storedShot, caption));
    const toNew = difference(cropped(menu, caption), cropped(newShot, caption));
    console.log(`page: the menu's caption after the reload against the native "LEVEL ${startLevel + 1}" ` +
                `${toStored}, against "LEVEL ${startLevel}" ${toNew}`);
    check(`a reload shows the stored level on the menu ("LEVEL ${startLevel + 1}")`,
          toStored <= 10 && toNew > toStored * 2, `${toStored} against ${toNew}`);

    // The browser's writable folder refuses a link as the desktop's does: one planted at the
    // analytics log's name, pointing at a file beside it, is neither followed nor written through
    // when the next screen is reported (one log line); both go again afterwards.
    const planted = await page.evaluate(`(function() {
      try { Module.FS.unlink('/save/analytics.jsonl'); } catch (e) {}
      Module.FS.writeFile('/save/outside.txt', 'kept\\n');
      Module.FS.symlink('/save/outside.txt', '/save/analytics.jsonl');
      return Module.FS.isLink(Module.FS.lstat('/save/analytics.jsonl').mode);
    })()`);
    await page.click(await page.centreOf('btnLevel'));
    await page.waitScreen('MainGame');
    await sleep(500);
    const outside = await page.evaluate(`(function() {
      var text = Module.FS.readFile('/save/outside.txt', {encoding: 'utf8'});
      Module.FS.unlink('/save/analytics.jsonl');
      Module.FS.unlink('/save/outside.txt');
      return text;
    })()`);
    check('a link at the analytics log\'s name is refused in the browser',
          planted && outside === 'kept\n' &&
              page.console.some((line) => /analytics\.jsonl is a link/.test(line)),
          `planted ${planted}, the file beside it ${JSON.stringify(outside)}`);
  } catch (error) {
    check('the progress tests run', false, error.stack || String(error));
  } finally {
    await page.send('Page.close').catch(() => {});
  }
};
