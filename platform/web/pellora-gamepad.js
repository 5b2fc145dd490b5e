// The page's game pads through the Gamepad API, linked into pellora.js as an emscripten JS library
// beside pellora-web.js: a pad counts from its gamepadconnected event to its gamepaddisconnected,
// and its state is read from navigator.getGamepads() once per animation frame (the game's frame
// calls pelloraWebPads). Only pads with the "standard" mapping play, whose buttons and axes sit in
// the same places on every pad; WebInput turns them into the engine's pads.

var LibraryPelloraGamepad = {
  $PG__postset: 'PG.init();',
  $PG: {
    pads: {}, // index -> the pad's id, while it is plugged in

    init: function() {
      if (typeof window === 'undefined') return;
      window.addEventListener('gamepadconnected', function(event) {
        var pad = event.gamepad;
        if (pad.mapping !== 'standard') {
          console.warn('pellora: the pad "' + pad.id + '" has no standard mapping: it does not play');
          return;
        }
        PG.pads[pad.index] = pad.id;
      });
      window.addEventListener('gamepaddisconnected', function(event) {
        delete PG.pads[event.gamepad.index];
      });
    },
  },

  // Writes the pads that play, four floats each (the pad's index, the buttons held as bits of
  // the standard mapping's first 24, the left stick's x and y, y down), up to `capacity` pads;
  // returns how many.
  pelloraWebPads__deps: ['$PG'],
  pelloraWebPads: function(states, capacity) {
    var indices = Object.keys(PG.pads);
    if (!indices.length || !navigator.getGamepads) return 0;
    var pads = navigator.getGamepads() || [];
    var count = 0;
    indices.forEach(function(index) {
      var pad = pads[index];
      if (!pad || !pad.connected || count >= capacity) return;
      var held = 0;
      for (var b = 0; b < Math.min(pad.buttons.length, 24); b++) {
        if (pad.buttons[b].pressed) held |= 1 << b;
      }
      var at = (states >> 2) + count * 4;
      HEAPF32[at] = pad.index;
      HEAPF32[at + 1] = held;
      HEAPF32[at + 2] = pad.axes[0] || 0;
      HEAPF32[at + 3] = pad.axes[1] || 0;
      count++;
    });
    return count;
  },
};

autoAddDeps(LibraryPelloraGamepad, '$PG');
mergeInto(LibraryManager.library, LibraryPelloraGamepad);
