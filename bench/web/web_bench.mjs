// The browser page's size on the wire and the WebAssembly core's speed against
// the native vintrel-turns, ending with their ratios.
//   node web_bench.mjs SITE_DIR NATIVE_VINTREL_TURNS
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { performance } from "node:perf_hooks";
import { gzipSync } from "node:zlib";

const [site, nativeTurns] = process.argv.slice(2);
const budget = 25 * 1024;

function sizes() {
  console.log("file                   bytes   gzipped");
  let coreGzipped = 0;
  for (const name of ["vintrel-core.wasm", "vintrel-core.js", "vintrel.js", "vintrel.css", "vintrel-form.css", "vintrel.html"]) {
    const bytes = readFileSync(path.join(site, name));
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    if (name.startsWith("vintrel-core")) {
      coreGzipped += gzipped;
    }
    console.log(`${name.padEnd(20)} ${String(bytes.length).padStart(7)} ${String(gzipped).padStart(9)}`);
  }
  console.log(`core (wasm + js) gzipped: ${coreGzipped} bytes, ${(coreGzipped / budget).toFixed(2)} of the 25 KB budget`);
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
