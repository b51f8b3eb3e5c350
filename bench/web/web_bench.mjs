// The browser page's weight as a first visit downloads it, beside its goals,
// and the WebAssembly core's speed against the native vintrel-turns, ending
// with their ratio.
//   node web_bench.mjs SITE_DIR NATIVE_VINTREL_TURNS
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { performance } from "node:perf_hooks";
import { gzipSync } from "node:zlib";

const [site, nativeTurns] = process.argv.slice(2);
const kilobyte = 1024;

// What a first visit downloads, as a static host serves each file: gzipped
// where that makes it smaller. The service worker fetches every file it keeps.
function sizes() {
  const worker = readFileSync(path.join(site, "service-worker.js"), "utf8");
  const files = [...JSON.parse(worker.match(/^const files = (.*);$/m)[1]), "service-worker.js"];
  console.log("file                             bytes    served");
  let total = 0;
  let core = 0;
  for (const name of files) {
    const bytes = readFileSync(path.join(site, name));
    const served = Math.min(bytes.length, gzipSync(bytes, { level: 9 }).length);
    total += served;
    if (name.startsWith("vintrel-core.")) {
      core += served;
    }
    console.log(`${name.padEnd(30)} ${String(bytes.length).padStart(7)} ${String(served).padStart(9)}`);
  }
  const kb = (size) => `${(size / kilobyte).toFixed(1)} KB`;
  console.log(`site, a first visit: ${kb(total)} (goal: at most 60 KB)`);
  console.log(`core (vintrel-core.js and .wasm): ${kb(core)} (goal: at most 20 KB, never over 25 KB)`);
}

// The median of several timed runs of `run`, in seconds.
function median(run, runs = 5) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const start = performance.now();
    run();
    times.push((performance.now() - start) / 1000);
  }
  return times.sort((a, b) => a - b)[Math.floor(runs / 2)];
}

async function speed() {
  const create = createRequire(import.meta.url)(path.resolve(site, "vintrel-core.js"));
  const core = await create({ wasmBinary: readFileSync(path.join(site, "vintrel-core.wasm")) });
  core.setDecimalSeparatorSetting(".");
  const count = 200000;
  // Designs around the defaults, every one different, a tenth of them bad.
  const designs = Array.from({ length: count }, (_, i) => [
    String(50 + (i % 977) / 7),
    String(20 + (i % 313) / 3),
    i % 10 === 0 ? "abc" : String(100 + (i % 211)),
    String(5 + (i % 53)),
    String(0.05 + (i % 9) / 20),
  ]);
  const wasm = median(() => {
    for (const design of designs) core.calculateTurnCountText(...design);
  });
  const input = ["f,Ae,Bs,U,D", ...designs.map((design) => design.join(",")), ""].join("\n");
  const native = median(() => {
    const result = spawnSync(nativeTurns, ["--batch"], { input, maxBuffer: 256 * 1024 * 1024 });
    if (result.status !== 0 && result.status !== 1) throw new Error(`vintrel-turns: ${result.stderr}`);
  });
  console.log(`wasm core under node: ${Math.round(count / wasm)} designs/s (${count} designs, median of 5)`);
  console.log(`native vintrel-turns --batch: ${Math.round(count / native)} designs/s (the whole process)`);
  console.log(`ratio wasm / native time: ${(wasm / native).toFixed(2)}`);
}

sizes();
await speed();
