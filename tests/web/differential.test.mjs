// The WebAssembly core (software extended arithmetic) against the native
// vintrel-turns (x87) on generated designs: every text, turn count or error,
// must be the same bytes.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { loadCore } from "./load_core.mjs";

const lineCount = 10000;
const nativeTurns = process.env.VINTREL_NATIVE_TURNS;

let core;
let localeDir;
before(async () => {
  core = await loadCore();
  localeDir = mkdtempSync(path.join(tmpdir(), "vintrel-web-locale-"));
});
after(() => rmSync(localeDir, { recursive: true, force: true }));

// A small seeded generator, so that a failure can be run again.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const oddTexts = ["", " ", "abc", "0", "-0", "+0", "1e", "e5", ".", ",", "1.2.3", "1,2,3", "--1", "0x10",
                  "inf", "nan", "1e4933", "1e-4951", "1e-5000", "1e5000", " 12", "12 ", "Ⅻ", "сто", "1_000"];

function generator(seed, separator) {
  const next = random(seed);
  const pick = (items) => items[Math.floor(next() * items.length)];
  const digits = (count) => Array.from({ length: count }, () => Math.floor(next() * 10)).join("");
  // Mostly numbers of every size and precision, some near the defaults, some
  // with the other separator or none of it.
  function number() {
    const sign = pick(["", "", "", "-", "+"]);
    let text = digits(1 + Math.floor(next() * 20));
    if (next() < 0.6) {
      text += pick([separator, separator, separator, separator === "." ? "," : "."]) + digits(Math.floor(next() * 20));
    }
    if (next() < 0.4) {
      text += pick(["e", "E"]) + pick(["", "-", "+"]) + String(Math.floor(next() * next() * 5000));
    }
    return sign + text;
  }
  const nearDefault = (value) => (value * (0.5 + next())).toPrecision(1 + Math.floor(next() * 17)).replace(".", separator);
  const defaults = [100, 51, 300, 12, 0.5];
  return () => {
    const kind = next();
    return defaults.map((value) => {
      if (kind < 0.4) {
        return nearDefault(value);
      }
      return next() < 0.85 ? number() : pick(oddTexts);
    });
  };
}

function runNative(input, separator) {
  const comma = separator === ",";
  if (comma) {
    const made = spawnSync("localedef", ["-i", "de_DE", "-f", "UTF-8", path.join(localeDir, "de_DE.UTF-8")]);
    assert.equal(made.status, 0, `localedef: ${made.stderr}`);
  }
  const env = comma ? { ...process.env, LOCPATH: localeDir, LC_ALL: "de_DE.UTF-8" } : process.env;
  const result = spawnSync(nativeTurns, comma ? ["--batch", "--locale"] : ["--batch"], {
    input,
    env,
    maxBuffer: 256 * 1024 * 1024,
  });
  assert.ok(result.status === 0 || result.status === 1, `vintrel-turns: ${result.stderr}`);
  return result.stdout.toString("utf8");
}

for (const [separator, seed] of [
  [".", 16],
  [",", 61],
]) {
  test(`${lineCount} generated designs with "${separator}" as the separator`, () => {
    assert.ok(nativeTurns && existsSync(nativeTurns), `no native vintrel-turns at "${nativeTurns}" (build it first)`);
    assert.equal(core.setDecimalSeparatorSetting(separator), separator);
    const next = generator(seed, separator);
    const header = "f;Ae;Bs;U;D";
    const lines = Array.from({ length: lineCount }, () => next().join(";"));
    const expected = [`${header};N`];
    let computed = 0;
    for (const line of lines) {
      const result = core.calculateTurnCountText(...line.split(";"));
      computed += result.computed ? 1 : 0;
      expected.push(`${line};${result.text}`);
    }
    // Both outcomes are well represented, or the comparison proves little.
    assert.ok(computed > lineCount / 4 && computed < lineCount * 0.9, `${computed} computed`);

    const actual = runNative([header, ...lines, ""].join("\n"), separator).split("\n");
    assert.equal(actual.pop(), "");
    assert.equal(actual.length, expected.length);
    for (let i = 0; i < expected.length; ++i) {
      assert.equal(expected[i], actual[i], `line ${i + 1}`);
    }
  });
}
