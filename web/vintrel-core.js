// The core in WebAssembly as the page and the tests call it: the plain
// exports of web/exports.cpp, texts crossing the heap as UTF-8 (TextEncoder,
// TextDecoder) and results read from the one buffer the core keeps; the page's
// views called back through the module's imports. A script for the page
// (createVintrelCore) and a CommonJS module for node, which hands over the
// bytes as { wasmBinary }.
"use strict";

// Where the module is, read while this script runs: the page's own folder.
const vintrelCoreAddress = typeof document === "object" ? new URL("vintrel-core.wasm", document.currentScript.src) : null;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The core's heap (`core` its exports), of which views are made anew on each
// use: it grows, and then its old views are empty.
class CoreHeap {
  bytes() {
    return new Uint8Array(this.core.memory.buffer);
  }

  textAt(at, size) {
    return decoder.decode(this.bytes().subarray(at, at + size));
  }

  // UTF-16 code units as they are, unpaired surrogates too.
  utf16TextAt(at, size) {
    const units = new Uint16Array(this.core.memory.buffer, at, size);
    let text = "";
    for (let i = 0; i < size; ++i) {
      text += String.fromCharCode(units[i]);
    }
    return text;
  }

  writeUtf16(text, at) {
    const units = new Uint16Array(this.core.memory.buffer, at, text.length);
    for (let i = 0; i < text.length; ++i) {
      units[i] = text.charCodeAt(i);
    }
  }

  // Calls `exported` with `texts` on the heap as an array of {data, size},
  // then frees them.
  withTexts(texts, exported) {
    const encoded = texts.map((text) => encoder.encode(String(text)));
    const table = this.core.malloc(8 * encoded.length + encoded.reduce((total, text) => total + text.length, 0));
    let at = table + 8 * encoded.length;
    const words = new Uint32Array(this.core.memory.buffer);
    const bytes = this.bytes();
    encoded.forEach((text, i) => {
      words.set([at, text.length], (table >> 2) + 2 * i);
      bytes.set(text, at);
      at += text.length;
    });
    try {
      return exported(table);
    } finally {
      this.core.free(table);
    }
  }

  result() {
    return this.textAt(this.core.vintrel_result_data(), this.core.vintrel_result_size());
  }
}

// The page's lowering and the views of the forms, by the number the core
// knows them by.
function coreImports(heap, views) {
  return {
    env: {
      vintrel_lower_case(text, size, lowered, capacity) {
        const lowerCase = heap.utf16TextAt(text, size).toLowerCase().slice(0, capacity);
        heap.writeUtf16(lowerCase, lowered);
        return lowerCase.length;
      },
      vintrel_view_load: (view, text, size) => views[view].load(heap.textAt(text, size)),
      vintrel_view_move: (view, row) => views[view].move(row),
      vintrel_view_changed: (view, row) => views[view].changed(row),
      // The editor's text in a new block of the heap, its size at `sizeAt`.
      vintrel_view_editor_text(view, sizeAt) {
        const text = encoder.encode(views[view].editorText());
        const at = heap.core.malloc(Math.max(text.length, 1));
        heap.bytes().set(text, at);
        new Uint32Array(heap.core.memory.buffer)[sizeAt >> 2] = text.length;
        return at;
      },
      vintrel_view_show_error: (view, text, size) => views[view].showError(heap.textAt(text, size)),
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
}

// The form, its view an object with load, move, changed, editorText and
// showError (web/web_form.h), kept in `views`.
class CoreForm {
  constructor(heap, views, view) {
    this.heap = heap;
    this.core = heap.core;
    this.form = this.core.vintrel_form_new(views.push(view) - 1);
    if (!this.form) {
      throw new Error("out of memory");
    }
  }

  setTitleCaptions(captions) {
    this.heap.withTexts(captions, (table) => this.core.vintrel_form_set_title_captions(this.form, table, captions.length));
  }

  setStrings(lines) {
    this.heap.withTexts(lines, (table) => this.core.vintrel_form_set_strings(this.form, table, lines.length));
  }

  cells(column, row) {
    this.core.vintrel_form_cells(this.form, column, row);
    return this.heap.result();
  }

  turnCountAnnouncement() {
    this.core.vintrel_form_turn_count_announcement(this.form);
    return this.heap.result();
  }

  currentRow() {
    return this.core.vintrel_form_current_row(this.form);
  }

  pressKey(key, control) {
    return Boolean(this.heap.withTexts([key], (table) => this.core.vintrel_form_press_key(this.form, table, control)));
  }

  clickCell(column, row) {
    this.core.vintrel_form_click_cell(this.form, column, row);
  }

  turnWheel(angleDelta) {
    this.core.vintrel_form_turn_wheel(this.form, angleDelta);
  }

  storeEditorText(text) {
    this.heap.withTexts([text], (table) => this.core.vintrel_form_store_editor_text(this.form, table));
  }

  reload() {
    this.core.vintrel_form_reload(this.form);
  }

  calculate() {
    return Boolean(this.core.vintrel_form_calculate(this.form));
  }
}

function coreApi(heap, views) {
  const { core } = heap;
  return {
    calculateTurnCountText(...texts) {
      const computed = heap.withTexts(texts, (table) => core.vintrel_calculate_turn_count_text(table));
      return { computed: Boolean(computed), text: heap.result() };
    },
    setDecimalSeparatorSetting(setting) {
      heap.withTexts([setting], (table) => core.vintrel_set_decimal_separator_setting(table));
      return heap.result();
    },
    applicationTitle(pagePath) {
      const at = core.malloc(2 * pagePath.length + 2);
      heap.writeUtf16(pagePath, at);
      core.vintrel_application_title(at, pagePath.length);
      core.free(at);
      return heap.utf16TextAt(core.vintrel_result_data(), core.vintrel_result_size() / 2);
    },
    WebForm: class extends CoreForm {
      constructor(view) {
        super(heap, views, view);
      }
    },
  };
}

function createVintrelCore({ wasmBinary } = {}) {
  const heap = new CoreHeap();
  const views = [];
  const imports = coreImports(heap, views);
  // Compiled as it arrives, off the main thread.
  const instantiated = wasmBinary
    ? WebAssembly.instantiate(wasmBinary, imports)
    : WebAssembly.instantiateStreaming(fetch(vintrelCoreAddress), imports);
  return instantiated.then(({ instance }) => {
    heap.core = instance.exports;
    // The constructors of the core's statics.
    heap.core._initialize();
    return coreApi(heap, views);
  });
}

if (typeof module === "object") {
  module.exports = createVintrelCore;
}
