// ESLint over the page's modules (platform/web/page), the browser tests (tests/web) and the
// browser benchmark (bench/web), as tests/web/lint.sh runs it from the project's root:
// ESLint's recommended rules, and the few habits the page keeps besides.
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["tests/web/node_modules/"] },
  js.configs.recommended,
  {
    rules: {
      curly: "error",
      eqeqeq: "error",
      "no-var": "error",
      "prefer-const": "error",
    },
  },
  {
    files: ["platform/web/page/**/*.js"],
    languageOptions: { sourceType: "module", globals: globals.browser },
  },
  // The tests and the benchmark run in Node and hand functions to the page, which run in the
  // browser beside the game's Module and file system.
  {
    files: ["tests/web/**/*.mjs", "bench/web/**/*.mjs"],
    languageOptions: {
      globals: { ...globals.node, ...globals.browser, Module: "readonly", FS: "readonly" },
    },
  },
];
