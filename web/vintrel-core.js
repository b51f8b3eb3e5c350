// The core in WebAssembly as the page and the tests call it: the plain
// exports of web/exports.cpp, texts crossing the heap as UTF-8 (TextEncoder,
// TextDecoder) and results read from the one buffer the core keeps; the page's
// views called back through the module's imports. A script for the page
// (createVintrelCore) and a CommonJS module for node, which hands over the
// bytes as { wasmBinary }.
"use strict";

// Where the module is, read while this script runs: the page's own folder.
const vintrelCoreAddress = typeof document === "object" ? new URL("vintrel-core.wasm", document.currentScript.src) : null;

function createVintrelCore({ wasmBinary } = {}) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  // The views of the forms, by the number the core knows them by.
  const views = [];
  let core;
  // Views of the heap made anew on each use: it grows, and then its old views
  // are empty.
  const bytes = () => new Uint8Array(core.memory.buffer);
  const units = () => new Uint16Array(core.memory.buffer);
  const words = () => new Uint32Array(core.memory.buffer);

  const textAt = (at, size) => decoder.decode(bytes().subarray(at, at + size));
  // UTF-16 code units as they are, unpaired surrogates too.
  function utf16TextAt(at, size) {
    let text = "";
    for (let i = 0; i < size; ++i) {
      text += String.fromCharCode(units()[(at >> 1) + i]);
    }
    return text;
  }
  function writeUtf16(text, at) {
    for (let i = 0; i < text.length; ++i) {
      units()[(at >> 1) + i] = text.charCodeAt(i);
    }
  }

  // Calls `exported` with `texts` on the heap as an array of {data, size},
  // then frees them.
  function withTexts(texts, exported) {
    const encoded = texts.map((text) => encoder.encode(String(text)));
    const table = core.malloc(8 * encoded.length + encoded.reduce((total, text) => total + text.length, 0));
    let at = table + 8 * encoded.length;
    encoded.forEach((text, i) => {
      words().set([at, text.length], (table >> 2) + 2 * i);
      bytes().set(text, at);
      at += text.length;
    });
    try {
      return exported(table);
    } finally {
      core.free(table);
    }
  }
  const result = () => textAt(core.vintrel_result_data(), core.vintrel_result_size());

  const imports = {
    env: {
      vintrel_lower_case(text, size, lowered, capacity) {
        const lowerCase = utf16TextAt(text, size).toLowerCase().slice(0, capacity);
        writeUtf16(lowerCase, lowered);
        return lowerCase.length;
      },
      vintrel_view_load: (view, text, size) => views[view].load(textAt(text, size)),
      vintrel_view_move: (view, row) => views[view].move(row),
      vintrel_view_changed: (view, row) => views[view].changed(row),
      // The editor's text in a new block of the heap, its size at `sizeAt`.
      vintrel_view_editor_text(view, sizeAt) {
        const text = encoder.encode(views[view].editorText());
        const at = core.malloc(Math.max(text.length, 1));
        bytes().set(text, at);
        words()[sizeAt >> 2] = text.length;
        return at;
      },
      vintrel_view_show_error: (view, text, size) => views[view].showError(textAt(text, size)),
      // The heap's views are made on each use.
      emscripten_notify_memory_growth() {},
    },
    // Only an abort ends the core.
    wasi_snapshot_preview1: {
      proc_exit(code) {
        throw new Error(`the core aborted (${code})`);
      },
    },
  };

  // The form, its view an object with load, move, changed, editorText and
  // showError (web/web_form.h).
  class WebForm {
    constructor(view) {
      this.form = core.vintrel_form_new(views.push(view) - 1);
      if (!this.form) {
        throw new Error("out of memory");
      }
    }

    setTitleCaptions(captions) {
      withTexts(captions, (table) => core.vintrel_form_set_title_captions(this.form, table, captions.length));
    }

    setStrings(lines) {
      withTexts(lines, (table) => core.vintrel_form_set_strings(this.form, table, lines.length));
    }

    cells(column, row) {
      core.vintrel_form_cells(this.form, column, row);
      return result();
    }

    turnCountAnnouncement() {
      core.vintrel_form_turn_count_announcement(this.form);
      return result();
    }

    currentRow() {
      return core.vintrel_form_current_row(this.form);
    }

    pressKey(key, control) {
      return Boolean(withTexts([key], (table) => core.vintrel_form_press_key(this.form, table, control)));
    }

    clickCell(column, row) {
      core.vintrel_form_click_cell(this.form, column, row);
    }

    turnWheel(angleDelta) {
      core.vintrel_form_turn_wheel(this.form, angleDelta);
    }

    storeEditorText(text) {
      withTexts([text], (table) => core.vintrel_form_store_editor_text(this.form, table));
    }

    reload() {
      core.vintrel_form_reload(this.form);
    }

    calculate() {
      return Boolean(core.vintrel_form_calculate(this.form));
    }
  }

  const api = {
    calculateTurnCountText(...texts) {
      const computed = withTexts(texts, (table) => core.vintrel_calculate_turn_count_text(table));
      return { computed: Boolean(computed), text: result() };
    },
    setDecimalSeparatorSetting(setting) {
      withTexts([setting], (table) => core.vintrel_set_decimal_separator_setting(table));
      return result();
    },
    applicationTitle(pagePath) {
      const at = core.malloc(2 * pagePath.length + 2);
      writeUtf16(pagePath, at);
      core.vintrel_application_title(at, pagePath.length);
      core.free(at);
      return utf16TextAt(core.vintrel_result_data(), core.vintrel_result_size() / 2);
    },
    WebForm,
  };

  // Compiled as it arrives, off the main thread.
  const instantiated = wasmBinary
    ? WebAssembly.instantiate(wasmBinary, imports)
    : WebAssembly.instantiateStreaming(fetch(vintrelCoreAddress), imports);
  return instantiated.then(({ instance }) => {
    core = instance.exports;
    // The constructors of the core's statics.
    core._initialize();
    return api;
  });
}

if (typeof module === "object") {
  module.exports = createVintrelCore;
}
