// The functions of the page's side of the web backend (pellora-web.js, linked as an emscripten
// JS library): WebGL drawing, Canvas 2D text, WebAudio, the browser's storage and links. Strings
// are UTF-8, pixel sizes are of the canvas's drawing buffer.
#pragma once

#include <cstdint>

extern "C" {

// Drawing. The context is WebGL 2, else WebGL 1: returns 2 or 1, or 0 when neither is there.
int pelloraWebGlOpen();
// The id of the picture file (a path of the preloaded file system), decoded by the browser in
// the background; quads that use it draw once it is ready.
int pelloraWebTexture(const char* path);
// Rasterises one line of text in white and returns the id of its texture; its size in pixels
// goes to size[0], size[1].
int pelloraWebTextLine(const char* text, const char* font, int pixelSize, int* size);
// Frees a texture no longer drawn (a line of text that went away).
void pelloraWebRelease(int texture);
// Draws the frame: `count` quads of kFloatsPerQuad floats each (WebRenderer.h). Only the
// `regionCount` regions (x, y, width, height in pixels, y down, none overlapping) are cleared
// and drawn again, clipped to each; the canvas keeps the rest. No regions: the whole canvas.
void pelloraWebDraw(const float* quads, int count, const int* regions, int regionCount);
// Canvas 2D measurement of one line, in pixels: width to size[0], the font's line height to
// size[1].
void pelloraWebMeasure(const char* text, const char* font, int pixelSize, float* size);

// Sound.
void pelloraWebAudioLoad(const char* path);
void pelloraWebAudioEffect(const char* path, float pitch, float pan, float gain);
void pelloraWebAudioMusic(const char* path, int loop);
// 0 pause, 1 resume, 2 stop.
void pelloraWebAudioMusicState(int state);

// Start-up: opens the writable folder (IndexedDB), asks for the progress lock (one tab) and
// loads the fonts, then calls pelloraWebStart.
void pelloraWebPrepare();

// Storage: copies the writable folder to IndexedDB (after a completed write).
void pelloraWebSync();

// Game pads (pellora-gamepad.js): the pads plugged in with the standard mapping, at most
// `capacity`, WebInput::kFloatsPerPad floats each; returns how many.
int pelloraWebPads(float* states, int capacity);

// Host services.
int pelloraWebOpenUrl(const char* url);
int pelloraWebSetClipboard(const char* text);
// A notice over the page (storage refused, another tab), empty to hide it.
void pelloraWebNotice(const char* text);
// The file of the memory file system offered to the player as a download of the same name; 0
// when it cannot be read. The browser has its own copy when this returns.
int pelloraWebDownload(const char* path);
}
