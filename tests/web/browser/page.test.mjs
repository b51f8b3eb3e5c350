// The page in a headless browser, worked through the keyboard and the mouse as
// a user would.
import assert from "node:assert/strict";
import path from "node:path";
import { describe, test } from "node:test";

import { browserName, chromiumOnly, sharedPage } from "./browsers.mjs";

const keys = [
  "Рабочая частота, кГц",
  "Сечение магнитопровода (Ae), мм^2",
  "Амплитуда индукции магнитного поля (Bs), мТл",
  "Напряжение питания, В",
  "К. заполнения",
  "Количество витков",
];
const defaults = ["100", "51", "300", "12", "0.5", "предстоит посчитать"];

const open = sharedPage();

// What the user sees of the form: where the focus is, the row the editor is
// on, and every value as shown (the editor's text on its row).
// Once the page has done what it had queued: the editor a row leaves goes a
// task after the move.
function formState(page) {
  return page.evaluate(async () => {
    await new Promise((resolve) => setTimeout(resolve, 0));
    const rows = [...document.querySelectorAll("#table tbody tr")];
    const editor = document.querySelector("#table input");
    const focus = document.activeElement;
    return {
      focus: focus === editor ? "editor" : focus.id,
      editorRow: rows.findIndex((row) => row.contains(editor)) + 1,
      editorLabel: editor.getAttribute("aria-label"),
      keys: rows.map((row) => row.cells[0].textContent),
      values: rows.map((row) => (row.contains(editor) ? editor.value : row.cells[1].textContent)),
      dialogOpen: document.getElementById("error-box").open,
    };
  });
}

// Into the current row's editor: the one a row has just left stays for a task,
// out of the tab order.
async function typeIntoEditor(page, text) {
  await page.click("#table input:not([tabindex='-1'])");
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type(text);
}

describe("start", () => {
  test("the form as the .ui describes it, the focus on the button", async () => {
    const page = await open();
    assert.equal(await page.title(), "Vintrel by Kelo");
    const state = await formState(page);
    assert.deepEqual(state, {
      focus: "calculate",
      editorRow: 1,
      editorLabel: keys[0],
      keys,
      values: defaults,
      dialogOpen: false,
    });
    const fixed = await page.evaluate(() => ({
      headers: [...document.querySelectorAll("#table th")].map((cell) => cell.textContent),
      button: document.getElementById("calculate").textContent,
      helpReadOnly: document.getElementById("help").readOnly,
      help: document.getElementById("help").value,
    }));
    assert.deepEqual(fixed.headers, ["Параметр", "Значение"]);
    assert.equal(fixed.button, "Считать");
    assert.equal(fixed.helpReadOnly, true);
    assert.match(fixed.help, /^Рабочая частота - минимально возможная частгота/);
    // The page's own Liberation Sans, whatever the machine has.
    const fonts = await page.evaluate(async () => {
      await document.fonts.ready;
      // Firefox gives the family as its CSS string, quoted.
      return [...document.fonts].map((font) => [font.family.replace(/^"(.*)"$/, "$1"), font.status]);
    });
    assert.deepEqual(fonts, [["Vintrel Liberation Sans", "loaded"]]);
    // The footer names the licences and links to their texts, which are served.
    const licences = await page.evaluate(async () =>
      Promise.all(
        [...document.querySelectorAll("footer a")].map(async (link) => [
          link.textContent,
          (await (await fetch(link.href)).text()).split("\n")[0],
        ]),
      ),
    );
    assert.deepEqual(licences.map(([name]) => name), ["MIT License", "SIL Open Font License 1.1"]);
    // In the page's Russian: the licences and the font keep their own names.
    const footer = await page.$eval("footer", (element) => element.textContent);
    const names = ["Vintrel", "Liberation Sans", "MIT License", "SIL Open Font License"];
    assert.doesNotMatch(names.reduce((text, name) => text.replaceAll(name, ""), footer), /[A-Za-z]/);
    assert.match(footer, /лицензии/);
    assert.equal(licences[0][1], "MIT License");
    assert.notEqual(licences[1][1], "");
    await page.screenshot({ path: path.join(process.env.VINTREL_WEB_SCREENSHOTS, `vintrel-page-${browserName}.png`) });
    await page.close();
  });

  test("the controls at the form's places and sizes, the table's sections as in Qt", async () => {
    const page = await open();
    const places = await page.evaluate(() => {
      const client = document.querySelector(".client").getBoundingClientRect();
      const place = (selector) => {
        const box = document.querySelector(selector).getBoundingClientRect();
        return [box.left - client.left, box.top - client.top, box.width, box.height];
      };
      const rows = [...document.querySelectorAll("#table tr")].map((row) => row.getBoundingClientRect().top);
      return {
        client: [client.width, client.height],
        button: place("#calculate"),
        table: place(".table-frame"),
        help: place("#help"),
        rowSteps: rows.slice(1).map((top, i) => top - rows[i]),
        keyColumn: document.querySelector("#table th").getBoundingClientRect().width,
      };
    });
    assert.deepEqual(places, {
      client: [436, 574],
      button: [8, 528, 121, 41],
      table: [0, 336, 433, 185],
      help: [0, 0, 433, 321],
      rowSteps: Array(6).fill(18),
      keyColumn: 288,
    });
    await page.close();
  });

  test("Enter right after start calculates", async () => {
    const page = await open();
    await page.keyboard.press("Enter");
    const state = await formState(page);
    assert.equal(state.values[5], "3.92156862745098");
    assert.equal(state.focus, "calculate");
    await page.close();
  });

  test("tab order: button, table's editor, help text", async () => {
    const page = await open();
    const order = [];
    for (let i = 0; i < 2; ++i) {
      await page.keyboard.press("Tab");
      order.push((await formState(page)).focus);
    }
    assert.deepEqual(order, ["editor", "help"]);
    await page.close();
  });
});

describe("the editor", () => {
  test("typed text counts when the button is clicked without leaving the cell", async () => {
    const page = await open();
    await typeIntoEditor(page, "200");
    await page.click("#calculate");
    const state = await formState(page);
    assert.equal(state.values[0], "200");
    assert.equal(state.values[5], "1.96078431372549");
    await page.close();
  });

  test("on row 6 the editor shows the turn count at once", async () => {
    const page = await open();
    await page.keyboard.press("Tab");
    await page.keyboard.press("PageDown");
    await page.click("#calculate");
    const state = await formState(page);
    assert.equal(state.editorRow, 6);
    assert.equal(state.values[5], "3.92156862745098");
    await page.close();
  });

  test("Esc puts back the text the row had when the editor arrived", async () => {
    const page = await open();
    await page.keyboard.press("Tab");
    await page.keyboard.press("ArrowDown");
    await typeIntoEditor(page, "abc");
    await page.keyboard.press("Escape");
    await page.click("#calculate");
    const state = await formState(page);
    assert.equal(state.editorRow, 2);
    assert.deepEqual(state.values, [...defaults.slice(0, 5), "3.92156862745098"]);
    assert.equal(state.dialogOpen, false);
    await page.close();
  });

  test("row keys, the wheel, Insert and Ctrl+Delete", async () => {
    const page = await open();
    await page.keyboard.press("Tab");
    const steps = [
      { press: "ArrowDown", row: 2 },
      { press: "PageDown", row: 6 },
      { press: "ArrowDown", row: 6 },
      { press: "ArrowUp", row: 5 },
      { press: "Insert", row: 5 },
      { press: "Control+Delete", row: 5 },
      { press: "Control+ArrowUp", row: 1 },
      { press: "ArrowUp", row: 1 },
      { press: "Control+ArrowDown", row: 6 },
      { press: "PageUp", row: 1 },
      { wheel: 100, row: 2 },
      { wheel: -100, row: 1 },
    ];
    for (const step of steps) {
      if (step.press) {
        const [modifier, key] = step.press.includes("+") ? step.press.split("+") : [null, step.press];
        if (modifier) await page.keyboard.down(modifier);
        await page.keyboard.press(key);
        if (modifier) await page.keyboard.up(modifier);
      } else {
        await page.hover("#table tbody tr:nth-child(3)");
        await page.mouse.wheel({ deltaY: step.wheel });
      }
      const state = await formState(page);
      const name = step.press ?? `wheel ${step.wheel}`;
      assert.equal(state.editorRow, step.row, name);
      assert.equal(state.editorLabel, keys[step.row - 1], name);
      assert.deepEqual(state.keys, keys, name);
      assert.deepEqual(state.values, defaults, name);
    }
    await page.close();
  });

  // What the first frame painted after a key shows: every row's value (an
  // editor's text where a row holds one, the editor a row has just left too)
  // and the row of the focused editor. The frame is asked for before the key
  // and taken once the key has been handled, so nothing the page queued for
  // later has run unless the browser ran it before painting.
  async function frameAfter(page, press) {
    const [modifier, key] = press.includes("+") ? press.split("+") : [null, press];
    await page.evaluate((key) => {
      window.frameAfterKey = new Promise((resolve) => {
        let handled = false;
        const seen = (event) => (handled ||= event.key === key);
        window.addEventListener("keydown", seen);
        const sample = () => {
          if (!handled) {
            requestAnimationFrame(sample);
            return;
          }
          window.removeEventListener("keydown", seen);
          const rows = [...document.querySelectorAll("#table tbody tr")];
          resolve({
            values: rows.map((row) => row.querySelector("input")?.value ?? row.cells[1].textContent),
            editorRow: rows.findIndex((row) => row.contains(document.activeElement)) + 1,
          });
        };
        requestAnimationFrame(sample);
      });
    }, key);
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    if (modifier) await page.keyboard.up(modifier);
    return page.evaluate(() => window.frameAfterKey);
  }

  // Plain Up and Down, then every row key mixed; each run ends on row 1.
  const upAndDown = [..."23456", ..."54321"].map((row, i) => [i < 5 ? "ArrowDown" : "ArrowUp", Number(row)]);
  const mixed = [
    ["ArrowDown", 2],
    ["ArrowDown", 3],
    ["PageDown", 6],
    ["ArrowUp", 5],
    ["ArrowUp", 4],
    ["PageUp", 1],
    ["Control+ArrowDown", 6],
    ["ArrowUp", 5],
    ["ArrowDown", 6],
    ["Control+ArrowUp", 1],
  ];
  for (const [name, moves] of [
    ["Up and Down", [...upAndDown, ...upAndDown]],
    ["mixed row keys", [...mixed, ...mixed, ...mixed, ...mixed]],
  ]) {
    test(`${name}: the frame after each move shows every row's own text`, async () => {
      const page = await open();
      await page.keyboard.press("Tab");
      for (const [i, [press, row]] of moves.entries()) {
        const frame = await frameAfter(page, press);
        assert.deepEqual(frame, { values: defaults, editorRow: row }, `move ${i + 1}, ${press} to row ${row}`);
      }
      await page.close();
    });
  }
});

describe("a calculation", () => {
  test("leaves the focus on the button, with the editor on row 6", async () => {
    const page = await open();
    await page.keyboard.press("Tab");
    await page.keyboard.press("PageDown");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    for (let i = 0; i < 2; ++i) {
      await page.keyboard.press(" ");
      const state = await formState(page);
      assert.equal(state.focus, "calculate", `Space ${i + 1}`);
      assert.equal(state.editorRow, 6);
      assert.equal(state.values[5], "3.92156862745098", `Space ${i + 1}`);
    }
    await page.keyboard.press("Tab");
    assert.equal((await formState(page)).focus, "editor");
    await page.close();
  });
});

describe("clicks, taps and a pen on the table", () => {
  // The centre of a cell (row 0 the title row, column 0 the key) in the page.
  function cellCentre(page, row, column) {
    return page.evaluate(
      (row, column) => {
        const box = document.getElementById("table").rows[row].cells[column].getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
      },
      row,
      column,
    );
  }

  function editorSelection(page) {
    return page.evaluate(() => {
      const editor = document.querySelector("#table input");
      return editor.value.slice(editor.selectionStart, editor.selectionEnd);
    });
  }

  // Each pointer as the browser gets it from the device.
  const pointers = {
    mouse: (page, { x, y }) => page.mouse.click(x, y),
    // Taps apart, as a user's are: two quick ones on one spot are a double tap.
    touch: async (page, { x, y }) => {
      await new Promise((resolve) => setTimeout(resolve, 600));
      await page.touchscreen.tap(x, y);
    },
    pen: async (page, { x, y }) => {
      const session = await page.createCDPSession();
      for (const type of ["mousePressed", "mouseReleased"]) {
        await session.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1, pointerType: "pen" });
      }
      await session.detach();
    },
  };

  for (const [pointer, press] of Object.entries(pointers)) {
    const skip =
      (pointer === "pen" && chromiumOnly("a pen is sent over CDP")) ||
      (pointer === "touch" && chromiumOnly("Firefox's WebDriver BiDi cannot synthesize a touch on a desktop"));
    test(`with a ${pointer}: a value cell becomes current, other cells change nothing`, { skip }, async () => {
      const page = await open();
      await page.setViewport({ width: 640, height: 720, hasTouch: pointer === "touch" });
      // What is typed after a click goes into the clicked row; a click on the
      // current cell then only places the caret, the typed text kept.
      const typed = [...defaults.slice(0, 2), "7", ...defaults.slice(3)];
      const steps = [
        { what: "row 3's value", row: 3, column: 1, editorRow: 3, selected: "300", values: defaults },
        { what: "typing", type: "7", editorRow: 3, selected: "", values: typed },
        { what: "row 3's value again", row: 3, column: 1, editorRow: 3, selected: "", values: typed },
        { what: "row 5's key", row: 5, column: 0, editorRow: 3, selected: "", values: typed },
        { what: "the title row", row: 0, column: 1, editorRow: 3, selected: "", values: typed },
        { what: "row 6's value", row: 6, column: 1, editorRow: 6, selected: defaults[5], values: typed },
        { what: "row 1's value", row: 1, column: 1, editorRow: 1, selected: defaults[0], values: typed },
      ];
      for (const step of steps) {
        if (step.type) {
          await page.keyboard.type(step.type);
        } else {
          await press(page, await cellCentre(page, step.row, step.column));
        }
        const state = await formState(page);
        assert.equal(state.editorRow, step.editorRow, step.what);
        assert.equal(state.editorLabel, keys[step.editorRow - 1], step.what);
        assert.equal(state.focus, "editor", step.what);
        assert.equal(await editorSelection(page), step.selected, step.what);
        assert.deepEqual(state.values, step.values, step.what);
      }
      await page.close();
    });
  }
});

describe("the error box", () => {
  async function failCalculation(page, text) {
    await page.keyboard.press("Tab");
    await page.keyboard.press("ArrowDown");
    await typeIntoEditor(page, text);
    await page.click("#calculate");
    await page.waitForSelector("#error-box[open]");
    return page.evaluate(() => {
      const box = document.getElementById("error-box");
      const message = document.getElementById("error-text");
      return {
        role: box.getAttribute("role"),
        modal: box.matches(":modal"),
        caption: document.getElementById("error-caption").textContent,
        text: message.textContent,
        focus: document.activeElement.id,
        buttons: [...box.querySelectorAll("button")].map((button) => button.textContent),
        messageHeight: message.getBoundingClientRect().height,
        scrolls: message.scrollHeight > message.clientHeight,
        viewportHeight: innerHeight,
      };
    });
  }

  for (const close of ["Enter", "Escape", "click"]) {
    test(`shows the error, closes with ${close} and gives the focus back`, async () => {
      const page = await open();
      const box = await failCalculation(page, "abc");
      assert.deepEqual(
        { ...box, messageHeight: undefined, viewportHeight: undefined },
        {
          role: "alertdialog",
          modal: true,
          caption: "vintrel",
          text: "'abc' is not a valid floating point value.",
          focus: "error-ok",
          buttons: ["OK"],
          messageHeight: undefined,
          scrolls: false,
          viewportHeight: undefined,
        },
      );
      if (close === "click") {
        await page.click("#error-ok");
      } else {
        await page.keyboard.press(close);
      }
      await page.waitForFunction(() => !document.getElementById("error-box").open);
      const state = await formState(page);
      assert.equal(state.focus, "calculate");
      assert.equal(state.values[5], defaults[5]);
      assert.equal(state.values[1], "abc");
      await page.close();
    });
  }

  test("a 1 MB text is shown whole and scrolls within half the viewport", async () => {
    const page = await open();
    const long = "7".repeat(1024 * 1024) + "x";
    await page.keyboard.press("Tab");
    // Copied elsewhere, pasted with the keys.
    await page.evaluate((text) => navigator.clipboard.writeText(text), long);
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyV");
    await page.keyboard.up("Control");
    await page.click("#calculate");
    await page.waitForSelector("#error-box[open]");
    const box = await page.evaluate(() => {
      const message = document.getElementById("error-text");
      return {
        text: message.textContent,
        height: message.getBoundingClientRect().height,
        scrolls: message.scrollHeight > message.clientHeight,
      };
    });
    assert.equal(box.text, `'${long}' is not a valid floating point value.`);
    assert.ok(box.height <= 720 / 2, `${box.height} px high`);
    assert.ok(box.scrolls);
    await page.close();
  });
});
