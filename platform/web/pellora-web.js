// The page's side of the web backend, linked into pellora.js as an emscripten JS library: WebGL
// drawing (WebGL 2, else 1), text through Canvas 2D with the game's own fonts, WebAudio, the
// writable folder on IndexedDB with a lock for one tab, and the page's events. The functions
// here are declared in WebBridge.h.

var LibraryPelloraWeb = {
  $PW__postset: 'PW.init();',
  $PW: {
    gl: null,
    program: null,
    textures: [],      // id -> {texture, width, height, ready}
    freeIds: [],
    white: null,
    lastQuads: null,   // the frame on the canvas, drawn again when a picture becomes ready
    fullRedraw: true,  // the next frame redraws the whole canvas, not only what changed
    families: {},      // font path -> FontFace family
    textCanvas: null,
    audio: null,
    sounds: {},        // path -> {buffer, promise}
    music: null,       // {path, loop, source, startedAt, offset, paused}
    syncing: false,
    syncAgain: false,
    noticeTimer: 0,

    init: function() {
      // Resumes the audio context at the first pointer or key event: browsers start it
      // suspended until the player does something.
      var resume = function() {
        if (PW.audio && PW.audio.state === 'suspended') PW.audio.resume();
      };
      window.addEventListener('pointerdown', resume, true);
      window.addEventListener('keydown', resume, true);
    },

    canvas: function() { return Module['canvas']; },

    // The canvas fills the window above the page's strip below it (#below, the replay link) at
    // the device pixel ratio; its height in pixels is capped at what the preloaded art serves
    // (Module.pelloraMaxPixelHeight), so the game picks that art.
    fit: function() {
      var canvas = PW.canvas();
      var below = document.getElementById('below');
      var width = window.innerWidth;
      var height = Math.max(1, window.innerHeight - (below ? below.offsetHeight : 0));
      var ratio = window.devicePixelRatio || 1;
      var most = Module['pelloraMaxPixelHeight'] || 960;
      ratio = Math.min(ratio, most / height);
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
      canvas.width = Math.max(1, Math.round(width * ratio));
      canvas.height = Math.max(1, Math.round(height * ratio));
      // A new size clears the canvas: the last frame is drawn again at once.
      PW.redrawAll();
    },

    toCanvas: function(event) {
      var canvas = PW.canvas();
      var box = canvas.getBoundingClientRect();
      return [(event.clientX - box.left) * canvas.width / box.width,
              (event.clientY - box.top) * canvas.height / box.height];
    },

    listen: function() {
      var canvas = PW.canvas();
      var phases = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};
      Object.keys(phases).forEach(function(name) {
        canvas.addEventListener(name, function(event) {
          if (name === 'pointerdown') {
            try { canvas.setPointerCapture(event.pointerId); } catch (e) {}
          }
          var at = PW.toCanvas(event);
          // The mouse moving with no button held is a hover (the guide follows it).
          var hover = name === 'pointermove' && event.pointerType === 'mouse' && event.buttons === 0;
          Module['_pelloraWebPointer'](hover ? 4 : phases[name], event.pointerId, at[0], at[1]);
          event.preventDefault();
        });
      });
      // No scrolling, zooming, text selection or context menu on the game.
      ['touchstart', 'touchmove', 'contextmenu', 'selectstart', 'dblclick'].forEach(function(name) {
        canvas.addEventListener(name, function(event) { event.preventDefault(); },
                                {passive: false});
      });
      // The engine's own key codes (engine/events/EventKeyboard.h).
      var keyCodes = {Escape: 6, Backspace: 6, F1: 18, ArrowLeft: 26, ArrowRight: 27,
                      ArrowUp: 28, ArrowDown: 29, ' ': 59, Tab: 8, Enter: 164, p: 200, P: 200};
      var keyCode = function(event) {
        if (event.altKey || event.ctrlKey || event.metaKey) return 0; // the browser's own
        return keyCodes[event.key] || 0;
      };
      ['keydown', 'keyup'].forEach(function(name) {
        window.addEventListener(name, function(event) {
          var code = keyCode(event);
          if (!code) return;
          event.preventDefault();
          if (name === 'keydown' && event.repeat) return;
          Module['_pelloraWebKey'](code, name === 'keydown' ? 1 : 0);
        });
      });
      document.addEventListener('visibilitychange', function() {
        Module['_pelloraWebHidden'](document.hidden ? 1 : 0);
      });
      var resized = function() {
        PW.fit();
        Module['_pelloraWebResize'](canvas.width, canvas.height);
      };
      window.addEventListener('resize', resized);
      window.addEventListener('orientationchange', resized);
    },

    // --- Drawing ---------------------------------------------------------------------------

    compile: function(gl, type, source) {
      var shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      return shader;
    },

    newTexture: function(source, width, height) {
      var gl = PW.gl;
      var texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      if (source) {
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      } else {
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE,
                      new Uint8Array([255, 255, 255, 255]));
      }
      return texture;
    },

    newId: function(entry) {
      var id = PW.freeIds.length ? PW.freeIds.pop() : PW.textures.length;
      PW.textures[id] = entry;
      return id;
    },

    redrawAll: function() {
      PW.fullRedraw = true;
      if (PW.lastQuads) PW.draw(PW.lastQuads, null);
    },

    // Whether the quad at `at` reaches into the region (x, y, width, height; a pixel of margin
    // for smoothing, as the renderer's bounds have).
    reaches: function(quads, at, region) {
      var left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
      for (var corner = 0; corner < 4; corner++) {
        var x = quads[at + 1 + corner * 2], y = quads[at + 2 + corner * 2];
        left = Math.min(left, x); right = Math.max(right, x);
        top = Math.min(top, y); bottom = Math.max(bottom, y);
      }
      return left - 1 < region[0] + region[2] && right + 1 > region[0] &&
             top - 1 < region[1] + region[3] && bottom + 1 > region[1];
    },

    // Draws the frame's quads: only the regions given (each cleared and drawn again, clipped to
    // it: the canvas keeps the rest, preserveDrawingBuffer), or the whole canvas when there are
    // none or the canvas was cleared.
    draw: function(quads, regions) {
      var gl = PW.gl;
      if (!gl) return;
      var canvas = PW.canvas();
      PW.lastQuads = quads;
      if (PW.fullRedraw || !regions || !regions.length) {
        regions = [[0, 0, canvas.width, canvas.height]];
      }
      PW.fullRedraw = false;
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.enable(gl.SCISSOR_TEST);
      gl.useProgram(PW.program.id);
      gl.uniform2f(PW.program.size, canvas.width, canvas.height);
      gl.clearColor(0, 0, 0, 1);
      var damaged = 0;
      for (var r = 0; r < regions.length; r++) {
        var region = regions[r];
        gl.scissor(region[0], canvas.height - region[1] - region[3], region[2], region[3]);
        gl.clear(gl.COLOR_BUFFER_BIT);
        PW.drawQuads(quads, region);
        damaged += region[2] * region[3];
      }
      // For the measuring tools: the pixels drawn again, last frame and since the start.
      Module['pelloraDamagedPixels'] = damaged;
      Module['pelloraDamagedTotal'] = (Module['pelloraDamagedTotal'] || 0) + damaged;
    },

    // The quads that reach into the region, in runs of one texture.
    drawQuads: function(quads, region) {
      var gl = PW.gl;
      var perQuad = 21, perVertex = 8;
      var count = quads.length / perQuad;
      var vertices = PW.vertices;
      if (!vertices || vertices.length < count * 6 * perVertex) {
        vertices = PW.vertices = new Float32Array(Math.max(count, 256) * 2 * 6 * perVertex);
      }
      var order = [0, 1, 2, 0, 2, 3];
      var used = 0, runTexture = null;
      var flush = function() {
        if (!used) return;
        gl.bindTexture(gl.TEXTURE_2D, runTexture);
        gl.bindBuffer(gl.ARRAY_BUFFER, PW.buffer);
        gl.bufferData(gl.ARRAY_BUFFER, vertices.subarray(0, used * perVertex), gl.STREAM_DRAW);
        gl.drawArrays(gl.TRIANGLES, 0, used);
        used = 0;
      };
      for (var q = 0; q < count; q++) {
        var at = q * perQuad;
        var id = quads[at];
        var entry = id < 0 ? PW.white : PW.textures[id];
        if (!entry || !entry.ready) continue; // drawn when its picture is decoded
        if (!PW.reaches(quads, at, region)) continue;
        if (entry.texture !== runTexture) {
          flush();
          runTexture = entry.texture;
        }
        var su = entry.normalised ? 1 : 1 / entry.width, sv = entry.normalised ? 1 : 1 / entry.height;
        for (var k = 0; k < 6; k++) {
          var corner = order[k], v = used * perVertex;
          vertices[v] = quads[at + 1 + corner * 2];
          vertices[v + 1] = quads[at + 2 + corner * 2];
          vertices[v + 2] = quads[at + 9 + corner * 2] * su;
          vertices[v + 3] = quads[at + 10 + corner * 2] * sv;
          vertices[v + 4] = quads[at + 17];
          vertices[v + 5] = quads[at + 18];
          vertices[v + 6] = quads[at + 19];
          vertices[v + 7] = quads[at + 20];
          used++;
        }
      }
      flush();
    },

    // --- Text ------------------------------------------------------------------------------

    family: function(path) {
      var family = PW.families[path];
      if (family) return family;
      // A font not loaded before the start: loaded now, shown once the browser has it.
      family = PW.families[path] = 'pellora-font-' + Object.keys(PW.families).length;
      try {
        var face = new FontFace(family, FS.readFile(path));
        document.fonts.add(face);
        face.load();
      } catch (e) {}
      return family;
    },

    context2d: function() {
      if (!PW.textCanvas) {
        PW.textCanvas = document.createElement('canvas');
        PW.textCanvas.width = PW.textCanvas.height = 1;
      }
      return PW.textCanvas.getContext('2d');
    },

    measure: function(text, font, pixelSize) {
      var context = PW.context2d();
      context.font = pixelSize + 'px "' + PW.family(font) + '"';
      var metrics = context.measureText(text);
      var ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
      if (ascent === undefined) { ascent = pixelSize * 0.9; descent = pixelSize * 0.25; }
      return {width: metrics.width, ascent: ascent, height: ascent + descent};
    },

    // --- Sound -----------------------------------------------------------------------------

    audioContext: function() {
      if (!PW.audio) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        PW.audio = new Context();
      }
      return PW.audio;
    },

    sound: function(path) {
      var sound = PW.sounds[path];
      if (sound) return sound;
      var context = PW.audioContext();
      sound = PW.sounds[path] = {buffer: null, promise: null};
      if (!context) return sound;
      try {
        var bytes = FS.readFile(path);
        sound.promise = context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset,
                                                 bytes.byteOffset + bytes.byteLength))
          .then(function(buffer) { sound.buffer = buffer; return buffer; })
          .catch(function() { return null; });
      } catch (e) {}
      return sound;
    },

    startMusic: function() {
      var music = PW.music, context = PW.audio;
      var sound = music && PW.sounds[music.path];
      if (!music || music.paused || music.source || !sound || !sound.buffer) return;
      var source = context.createBufferSource();
      source.buffer = sound.buffer;
      source.loop = music.loop;
      source.connect(context.destination);
      source.start(0, music.offset % sound.buffer.duration);
      music.source = source;
      music.startedAt = context.currentTime - music.offset;
    },

    stopMusicSource: function() {
      var music = PW.music;
      if (music && music.source) {
        var duration = music.source.buffer.duration;
        music.offset = (PW.audio.currentTime - music.startedAt) % duration;
        try { music.source.stop(); } catch (e) {}
        music.source = null;
      }
    },

    // --- Storage ---------------------------------------------------------------------------

    // For the page tests: the running screen's class and a named node's centre in canvas
    // pixels (WebApplication.cpp).
    testHooks: function() {
      Module['pelloraScreen'] = function() { return UTF8ToString(Module['_pelloraWebScreen']()); };
      Module['pelloraNodeCentre'] = function(name) {
        var top = stackSave();
        var out = stackAlloc(8);
        var found = Module['_pelloraWebNodeCentre'](allocateUTF8OnStack(name), out);
        var xy = found ? [HEAPF32[out >> 2], HEAPF32[(out >> 2) + 1]] : null;
        stackRestore(top);
        return xy;
      };
    },

    // A line over the top of the game, clear of the game's own toasts at the bottom. One that
    // tells the player something once (storage) goes after `seconds`; one without stays, as it
    // says the game is gone.
    notice: function(text, seconds) {
      var element = document.getElementById('notice');
      if (!element) return;
      element.textContent = text;
      element.hidden = !text;
      clearTimeout(PW.noticeTimer);
      if (text && seconds) {
        PW.noticeTimer = setTimeout(function() { element.hidden = true; }, seconds * 1000);
      }
    },
  },

  pelloraWebPrepare__deps: ['$PW'],
  pelloraWebPrepare: function() {
    PW.testHooks();
    PW.fit();
    PW.listen();
    // Storage: the writable folder on IndexedDB, read back before the game starts; the
    // progress lock keeps a second tab from writing over the first one's progress.
    var Kept = 0, OtherTab = 1, Refused = 2;
    var storage = new Promise(function(resolve) {
      try {
        FS.mkdir('/save');
        FS.mount(IDBFS, {}, '/save');
        FS.syncfs(true, function(error) { resolve(error ? Refused : Kept); });
      } catch (e) {
        resolve(Refused);
      }
    }).then(function(state) {
      if (state !== Kept || !navigator.locks) return state;
      return new Promise(function(resolve) {
        navigator.locks.request('pellora-progress', {ifAvailable: true}, function(lock) {
          if (!lock) { resolve(OtherTab); return; }
          resolve(Kept);
          return new Promise(function() {}); // held while the tab lives
        }).catch(function() { resolve(Kept); });
      });
    });
    // Fonts: every face of the game's font folder, loaded before the first label is measured.
    var fonts = [];
    try {
      FS.readdir('/res/fonts').forEach(function(name) {
        if (!/\.ttf$/i.test(name)) return;
        var path = '/res/fonts/' + name;
        var family = PW.families[path] = 'pellora-font-' + Object.keys(PW.families).length;
        var face = new FontFace(family, FS.readFile(path));
        document.fonts.add(face);
        fonts.push(face.load().catch(function() {}));
      });
    } catch (e) {}
    Promise.all([storage, Promise.all(fonts)]).then(function(done) {
      var state = done[0];
      if (state === OtherTab) {
        PW.notice('Pellora is open in another tab: this one plays, but keeps no progress.', 12);
      } else if (state === Refused) {
        PW.notice('This browser does not let the page store data: progress will not be kept.', 12);
      }
      var canvas = PW.canvas();
      Module['_pelloraWebStart'](state, canvas.width, canvas.height);
      if (Module['pelloraStarted']) Module['pelloraStarted'](state);
    });
  },

  pelloraWebGlOpen__deps: ['$PW'],
  pelloraWebGlOpen: function() {
    var canvas = PW.canvas();
    // The canvas keeps its picture between frames: frames that change nothing are not drawn.
    var attributes = {alpha: false, antialias: false, depth: false, stencil: false,
                      preserveDrawingBuffer: true, premultipliedAlpha: false};
    var version = 2;
    var gl = canvas.getContext('webgl2', attributes);
    if (!gl) {
      version = 1;
      gl = canvas.getContext('webgl', attributes) ||
           canvas.getContext('experimental-webgl', attributes);
    }
    if (!gl) return 0;
    PW.gl = gl;
    var vertex = 'attribute vec2 position; attribute vec2 uv; attribute vec4 color;' +
        'uniform vec2 size; varying vec2 vUv; varying vec4 vColor;' +
        'void main() { vUv = uv; vColor = color;' +
        ' gl_Position = vec4(position.x / size.x * 2.0 - 1.0, 1.0 - position.y / size.y * 2.0,' +
        ' 0.0, 1.0); }';
    var fragment = 'precision mediump float; uniform sampler2D picture;' +
        'varying vec2 vUv; varying vec4 vColor;' +
        'void main() { gl_FragColor = texture2D(picture, vUv) * vColor; }';
    var program = gl.createProgram();
    gl.attachShader(program, PW.compile(gl, gl.VERTEX_SHADER, vertex));
    gl.attachShader(program, PW.compile(gl, gl.FRAGMENT_SHADER, fragment));
    gl.linkProgram(program);
    PW.program = {id: program, size: gl.getUniformLocation(program, 'size')};
    PW.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, PW.buffer);
    var stride = 8 * 4;
    [['position', 2, 0], ['uv', 2, 8], ['color', 4, 16]].forEach(function(a) {
      var location = gl.getAttribLocation(program, a[0]);
      gl.enableVertexAttribArray(location);
      gl.vertexAttribPointer(location, a[1], gl.FLOAT, false, stride, a[2]);
    });
    gl.enable(gl.BLEND);
    gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    PW.white = {texture: PW.newTexture(null, 1, 1), width: 1, height: 1, ready: true,
                normalised: true};
    Module['pelloraWebGlVersion'] = version;
    return version;
  },

  pelloraWebTexture__deps: ['$PW'],
  pelloraWebTexture: function(pathPointer) {
    var path = UTF8ToString(pathPointer);
    var entry = {texture: null, width: 1, height: 1, ready: false};
    var id = PW.newId(entry);
    try {
      var blob = new Blob([FS.readFile(path)], {type: 'image/png'});
      createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'})
        .then(function(bitmap) {
          entry.texture = PW.newTexture(bitmap);
          entry.width = bitmap.width;
          entry.height = bitmap.height;
          entry.ready = true;
          if (bitmap.close) bitmap.close();
          PW.redrawAll();
        })
        .catch(function() { console.warn('pellora: cannot decode ' + path); });
    } catch (e) {
      console.warn('pellora: cannot read ' + path);
    }
    return id;
  },

  pelloraWebTextLine__deps: ['$PW'],
  pelloraWebTextLine: function(textPointer, fontPointer, pixelSize, sizePointer) {
    var text = UTF8ToString(textPointer), font = UTF8ToString(fontPointer);
    var metrics = PW.measure(text, font, pixelSize);
    var width = Math.max(1, Math.ceil(metrics.width)), height = Math.max(1, Math.ceil(metrics.height));
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    context.font = pixelSize + 'px "' + PW.family(font) + '"';
    context.fillStyle = '#fff';
    context.textBaseline = 'alphabetic';
    context.fillText(text, 0, metrics.ascent);
    HEAP32[sizePointer >> 2] = width;
    HEAP32[(sizePointer >> 2) + 1] = height;
    return PW.newId({texture: PW.newTexture(canvas), width: width, height: height, ready: true,
                     normalised: true});
  },

  pelloraWebRelease__deps: ['$PW'],
  pelloraWebRelease: function(id) {
    var entry = PW.textures[id];
    if (!entry) return;
    if (entry.texture) PW.gl.deleteTexture(entry.texture);
    PW.textures[id] = null;
    PW.freeIds.push(id);
  },

  pelloraWebDraw__deps: ['$PW'],
  pelloraWebDraw: function(quadsPointer, count, regionsPointer, regionCount) {
    var regions = [];
    for (var r = 0; r < regionCount; r++) {
      var at = (regionsPointer >> 2) + r * 4;
      regions.push([HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]]);
    }
    // A copy: the frame is drawn again from it when a picture finishes decoding.
    PW.draw(HEAPF32.slice(quadsPointer >> 2, (quadsPointer >> 2) + count * 21), regions);
    Module['pelloraFramesDrawn'] = (Module['pelloraFramesDrawn'] || 0) + 1;
    if (!Module['pelloraFirstFrameAt']) Module['pelloraFirstFrameAt'] = performance.now();
  },

  pelloraWebMeasure__deps: ['$PW'],
  pelloraWebMeasure: function(textPointer, fontPointer, pixelSize, sizePointer) {
    var metrics = PW.measure(UTF8ToString(textPointer), UTF8ToString(fontPointer), pixelSize);
    HEAPF32[sizePointer >> 2] = Math.ceil(metrics.width);
    HEAPF32[(sizePointer >> 2) + 1] = Math.ceil(metrics.height);
  },

  pelloraWebAudioLoad__deps: ['$PW'],
  pelloraWebAudioLoad: function(pathPointer) { PW.sound(UTF8ToString(pathPointer)); },

  pelloraWebAudioEffect__deps: ['$PW'],
  pelloraWebAudioEffect: function(pathPointer, pitch, pan, gain) {
    var sound = PW.sound(UTF8ToString(pathPointer));
    var context = PW.audio;
    if (!context || !sound.buffer || context.state !== 'running') return;
    var source = context.createBufferSource();
    source.buffer = sound.buffer;
    source.playbackRate.value = pitch > 0 ? pitch : 1;
    var volume = context.createGain();
    volume.gain.value = Math.max(0, Math.min(1, gain));
    var node = source.connect(volume);
    if (context.createStereoPanner) {
      var panner = context.createStereoPanner();
      panner.pan.value = Math.max(-1, Math.min(1, pan));
      node = node.connect(panner);
    }
    node.connect(context.destination);
    source.start();
  },

  pelloraWebAudioMusic__deps: ['$PW'],
  pelloraWebAudioMusic: function(pathPointer, loop) {
    var path = UTF8ToString(pathPointer);
    PW.stopMusicSource();
    PW.music = {path: path, loop: !!loop, source: null, startedAt: 0, offset: 0, paused: false};
    var sound = PW.sound(path);
    if (sound.buffer) {
      PW.startMusic();
    } else if (sound.promise) {
      sound.promise.then(function() { PW.startMusic(); });
    }
  },

  pelloraWebAudioMusicState__deps: ['$PW'],
  pelloraWebAudioMusicState: function(state) {
    if (!PW.music) return;
    if (state === 0) {
      PW.stopMusicSource();
      PW.music.paused = true;
    } else if (state === 1) {
      PW.music.paused = false;
      PW.startMusic();
    } else {
      PW.stopMusicSource();
      PW.music = null;
    }
  },

  pelloraWebSync__deps: ['$PW'],
  pelloraWebSync: function() {
    if (PW.syncing) { PW.syncAgain = true; return; }
    PW.syncing = true;
    FS.syncfs(false, function(error) {
      PW.syncing = false;
      if (error) console.warn('pellora: progress could not be stored: ' + error);
      Module['pelloraSyncs'] = (Module['pelloraSyncs'] || 0) + 1;
      if (PW.syncAgain) { PW.syncAgain = false; _pelloraWebSync(); }
    });
  },

  pelloraWebOpenUrl: function(urlPointer) {
    // With noopener the browser returns no window, so only a refusal that throws counts.
    try { window.open(UTF8ToString(urlPointer), '_blank', 'noopener'); } catch (e) { return 0; }
    return 1;
  },

  pelloraWebSetClipboard: function(textPointer) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(textPointer)).catch(function() {});
    return 1;
  },

  pelloraWebNotice__deps: ['$PW'],
  pelloraWebNotice: function(textPointer) { PW.notice(UTF8ToString(textPointer)); },

  pelloraWebDownload: function(pathPointer) {
    var path = UTF8ToString(pathPointer);
    var bytes;
    try { bytes = FS.readFile(path); } catch (e) { return 0; }
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser reads the blob after this task: it is given back a while later.
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    return 1;
  },
};

autoAddDeps(LibraryPelloraWeb, '$PW');
mergeInto(LibraryManager.library, LibraryPelloraWeb);
