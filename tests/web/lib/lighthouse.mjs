// Lighthouse, from the tests' npm packages, and the throttling figures its audit takes for a
// phone, so that a benchmark can throttle the browser as Lighthouse would.
export { default as lighthouse } from "lighthouse";
export { throttling } from "lighthouse/core/config/constants.js";
