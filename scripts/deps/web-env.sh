# What Debian's Emscripten needs to run: its JavaScript tools import acorn from Debian's
# node modules, and it must not look for a Python of its own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EMSDK_PYTHON=/usr/bin/python3
