// The page test of the browser's game pads, on a faked pad: navigator.getGamepads is replaced in
// the page (before its scripts run) by one that answers the pad the test holds, with the
// "standard" mapping, announced with gamepadconnected and taken away with gamepaddisconnected.
// Checks: a pad plugged in while the game runs plays; the stick pushed far aims where it points
// (the angle the guide's arrow shows); A shoots; X swaps; Start opens the pause popup, whose
// buttons the D-pad and A focus and press; a pad unplugged mid-aim leaves the aim.
// Called from page-tests.js's main() with its helpers; closes its page when done.
'use strict';
const {execFileSync} = require('child_process');
const path = require('path');

// The fake pad, in the page: window.pelloraTestPad.plug(), .unplug(), .button(index, down),
// .stick(x, y) (y down, as pads report it).
const fakePad = `(function() {
  var pads = [null, null, null, null];
  Object.defineProperty(navigator, 'getGamepads', {configurable: true,
                                                   value: function() { return pads.slice(); }});
  var announce = function(name, pad) {
    var event = new Event(name);
    Object.defineProperty(event, 'gamepad', {value: pad});
    window.dispatchEvent(event);
  };
  window.pelloraTestPad = {
    plug: function() {
      var pad = {index: 0, id: 'Page test pad', connected: true, mapping: 'standard',
                 timestamp: 0, axes: [0, 0, 0, 0], buttons: []};
      for (var b = 0; b < 17; b++) pad.buttons.push({pressed: false, touched: false, value: 0});
      pads[0] = pad;
      announce('gamepadconnected', pad);
    },
    unplug: function() {
      var pad = pads[0];
      pad.connected = false;
      pads[0] = null;
      announce('gamepaddisconnected', pad);
    },
    button: function(index, down) {
      pads[0].buttons[index] = {pressed: down, touched: down, value: down ? 1 : 0};
    },
    stick: function(x, y) { pads[0].axes[0] = x; pads[0].axes[1] = y; },
  };
})();`;

// The standard mapping's buttons.
const A = 0, X = 2, START = 9, UP = 12, DOWN = 13;

module.exports = async function padTests(browser, server, {openPage, check, sleep, work}) {
  const page = await openPage(browser, {width: 360, height: 640, ratio: 1.5});
  try {
    await page.send('Page.addScriptToEvaluateOnNewDocument', {source: fakePad});
    await page.send('Page.navigate', {url: server.url});
    await page.waitScreen('MainMenu', 20000);
    await sleep(1500);
    await page.click(await page.centreOf('btnLevel'));
    await page.waitScreen('MainGame');
    await sleep(2000); // the eggs jump into the launcher

    const pad = (call) => page.evaluate(`window.pelloraTestPad.${call}`);
    // A button held for a few frames (the page reads its pads once a frame), then let go.
    const press = async (button) => {
      await pad(`button(${button}, true)`);
      await sleep(120);
      await pad(`button(${button}, false)`);
      await sleep(120);
    };
    // The aim the guide's arrow shows, in degrees (90 straight up, less to the left), from where
    // the arrow stands over the launcher; canvas y is down.
    const shownAim = () => page.evaluate(`(function() {
      var arrow = Module.pelloraNodeCentre('arrow'), gun = Module.pelloraNodeCentre('gunNode');
      return arrow && gun ? Math.atan2(gun[1] - arrow[1], gun[0] - arrow[0]) * 180 / Math.PI : null;
    })()`);
    const shotCount = () => page.evaluate(`(function() {
      try {
        return Module.FS.readFile('/save/analytics.jsonl', {encoding: 'utf8'}).split('"Shoot"').length - 1;
      } catch (e) { return 0; }
    })()`);

    await pad('plug()');
    await sleep(200);
    check('a pad plugged in while the game runs is taken',
          page.console.some((line) => /a pad plugged in/.test(line)), page.console.join(' | '));

    // Pushed far to the upper left, then to the upper right: (-cos θ, sin θ) with y down.
    for (const degrees of [60, 125]) {
      const radians = degrees * Math.PI / 180;
      await pad(`stick(${-Math.cos(radians)}, ${-Math.sin(radians)})`);
      await sleep(300);
      const shown = await shownAim();
      check(`the stick pushed far aims where it points (${degrees} degrees)`,
            shown !== null && Math.abs(shown - degrees) < 1.5, `the arrow shows ${shown}`);
    }
    await pad('stick(0, 0)');
    await sleep(200);

    const before = await shotCount();
    await press(A);
    const fired = await page.waitFor(`(function() {
      try {
        return Module.FS.readFile('/save/analytics.jsonl', {encoding: 'utf8'})
                   .split('"Shoot"').length - 1 > ${before};
      } catch (e) { return false; }
    })()`, 5000).catch(() => false);
    check('A shoots', fired === true, `shots before ${before}, after ${await shotCount()}`);
    await sleep(2500); // the egg lands and the next one comes to the launcher

    // X: the thrower throws its egg into the launcher (its throw pictures for 0.34 s).
    const thrower = await page.waitFor("Module.pelloraNodeCentre('dinosaur')");
    const crop = (file) => {
      const out = file.replace(/\.png$/, '-thrower.png');
      execFileSync('/usr/bin/python3', ['-c', `
import sys
from PIL import Image
image = Image.open(sys.argv[1])
x, y, half = float(sys.argv[3]), float(sys.argv[4]), 60
image.crop((int(x - half), int(y - 2 * half), int(x + half), int(y + half))).save(sys.argv[2])
`, file, out, String(thrower[0]), String(thrower[1])]);
      return out;
    };
    const idle = path.join(work, 'pad-idle.png');
    await page.screenshot(idle);
    await pad(`button(${X}, true)`);
    await sleep(90);
    const throwing = path.join(work, 'pad-swap.png');
    await page.screenshot(throwing);
    await pad(`button(${X}, false)`);
    let swapped = false;
    try {
      execFileSync('/usr/bin/python3', [path.join(__dirname, 'compare_png.py'), crop(idle),
                                        crop(throwing), '3'], {stdio: 'ignore'});
    } catch (e) {
      swapped = true; // the thrower throws
    }
    check('X swaps the eggs', swapped);
    await sleep(800);

    // Start opens the pause popup; the D-pad shows the ring on its first button (the sound
    // switch), A presses it; back from there is the last button, Play, which closes the popup.
    await press(START);
    await sleep(800); // the popup's opening animation
    const soundOn = () => page.evaluate("Module.pelloraNodeCentre('btnSoundOn') !== null");
    const popupUp = await page.evaluate(
        "Module.pelloraNodeCentre('btnSoundOn') !== null || Module.pelloraNodeCentre('btnSoundOff') !== null");
    check('Start opens the pause popup', popupUp);
    await press(DOWN);
    const ring = await page.evaluate("Module.pelloraNodeCentre('focusRing')");
    check('the D-pad shows the focus ring in the popup', ring !== null);
    const wasOn = await soundOn();
    await press(A);
    await sleep(200);
    check('A presses the focused button (the sound switch)', (await soundOn()) !== wasOn);
    await press(A); // and back, as it was
    await sleep(200);
    await press(UP);
    await press(A);
    await sleep(800);
    check('the D-pad and A press the popup\'s Play button',
          (await page.evaluate("Module.pelloraNodeCentre('btnPlay') === null")) &&
              (await page.screen()).startsWith('MainGame'));

    // Unplugged mid-aim, with the stick still pushed: the aim stays.
    const radians = 110 * Math.PI / 180;
    await pad(`stick(${-Math.cos(radians)}, ${-Math.sin(radians)})`);
    await sleep(300);
    const aimed = await shownAim();
    await pad('unplug()');
    await sleep(400);
    const left = await shownAim();
    check('a pad unplugged mid-aim leaves the aim',
          aimed !== null && Math.abs(aimed - 110) < 1.5 && left !== null && Math.abs(left - aimed) < 0.01,
          `aimed ${aimed}, after the unplug ${left}`);
    check('the unplug is told', page.console.some((line) => /a pad was unplugged/.test(line)));
  } catch (error) {
    check('the pad tests run', false, error.stack || String(error));
  } finally {
    await page.send('Page.close').catch(() => {});
  }
};
