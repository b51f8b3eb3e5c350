// Loads the WebAssembly core from the built site. The bytes are handed over:
// under node the loader would otherwise try fetch on a file path.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

export const site = process.env.VINTREL_WEB_SITE;

export async function loadCore() {
  if (!site) {
    throw new Error("VINTREL_WEB_SITE names no built site (run the tests through ctest)");
  }
  const createVintrelCore = createRequire(import.meta.url)(path.join(site, "vintrel-core.js"));
  return createVintrelCore({ wasmBinary: readFileSync(path.join(site, "vintrel-core.wasm")) });
}
