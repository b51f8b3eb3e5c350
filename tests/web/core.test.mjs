// The core as the page calls it: texts in, the text row 6 or the error box
// would show out, never an exception.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { loadCore } from "./load_core.mjs";

let core;
before(async () => {
  core = await loadCore();
});

const defaults = ["100", "51", "300", "12", "0.5"];
const withValue = (index, text) => defaults.map((value, i) => (i === index ? text : value));

describe("turn count texts", () => {
  const cases = [
    { name: "the defaults", separator: ".", texts: defaults, computed: true, text: "3.92156862745098" },
    { name: "a whole count", separator: ".", texts: ["100", "50", "300", "12", "0.5"], computed: true, text: "4" },
    { name: "comma separator", separator: ",", texts: withValue(4, "0,5"), computed: true, text: "3,92156862745098" },
    {
      name: "point under the comma separator",
      separator: ",",
      texts: defaults,
      computed: false,
      text: "'0.5' is not a valid floating point value.",
    },
    {
      name: "conversion error",
      separator: ".",
      texts: withValue(1, "abc"),
      computed: false,
      text: "'abc' is not a valid floating point value.",
    },
    {
      name: "first bad row is reported",
      separator: ".",
      texts: ["x", "51", "y", "12", "0.5"],
      computed: false,
      text: "'x' is not a valid floating point value.",
    },
    {
      name: "empty text",
      separator: ".",
      texts: withValue(3, ""),
      computed: false,
      text: "'' is not a valid floating point value.",
    },
    {
      name: "Cyrillic text",
      separator: ".",
      texts: withValue(0, "сто"),
      computed: false,
      text: "'сто' is not a valid floating point value.",
    },
    {
      name: "division by zero",
      separator: ".",
      texts: withValue(0, "0"),
      computed: false,
      text: "Floating point division by zero.",
    },
    {
      name: "zero by zero",
      separator: ".",
      texts: ["0", "51", "300", "0", "0.5"],
      computed: false,
      text: "Invalid floating point operation.",
    },
    {
      name: "overflow",
      separator: ".",
      texts: ["1e-300", "1e-300", "300", "1e300", "0.5"],
      computed: false,
      text: "Floating point overflow.",
    },
    {
      name: "underflow gives zero",
      separator: ".",
      texts: ["1e300", "1e300", "1e300", "1e-300", "0.5"],
      computed: true,
      text: "0",
    },
  ];
  for (const { name, separator, texts, computed, text } of cases) {
    test(name, () => {
      assert.equal(core.setDecimalSeparatorSetting(separator), separator);
      assert.deepEqual(core.calculateTurnCountText(...texts), { computed, text });
    });
  }
});

describe("decimal separator from a regional setting", () => {
  for (const [setting, separator] of [
    [",", ","],
    [".", "."],
    ["", "."],
    ["٫", "."], // Arabic: more than one byte in UTF-8
    [",,", "."],
  ]) {
    test(JSON.stringify(setting), () => assert.equal(core.setDecimalSeparatorSetting(setting), separator));
  }
});

test("a 2 MB value text crosses the heap whole, both ways", () => {
  core.setDecimalSeparatorSetting(".");
  const long = "9".repeat(2 * 1024 * 1024) + "x";
  const result = core.calculateTurnCountText("100", long, "300", "12", "0.5");
  assert.equal(result.computed, false);
  assert.equal(result.text, `'${long}' is not a valid floating point value.`);
});

test("application title from the page's path", () => {
  for (const [pagePath, title] of [
    ["/vintrel.html", "vintrel"],
    ["/a/b/VinTrel.Page.html", "Vintrel"],
    ["/ДИЗАЙН.html", "Дизайн"],
    ["/", ""],
  ]) {
    assert.equal(core.applicationTitle(pagePath), title, pagePath);
  }
});
