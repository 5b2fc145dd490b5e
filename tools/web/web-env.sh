# Sourced by the web build's scripts: what Debian's emscripten needs to run offline. Its JS passes
# load Debian's acorn from the system's node modules.
export NODE_PATH=/usr/share/nodejs
