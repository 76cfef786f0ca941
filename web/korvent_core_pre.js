// Runs before the glue (emscripten --pre-js). The wasm is inside the module as a base64 data:
// URL; the glue would fetch it, and Node's fetch takes some 150 ms to load and decode it. Without
// a fetch in sight the glue decodes the text itself, in a few milliseconds.
// eslint-disable-next-line no-var, no-unused-vars
var fetch;
