#pragma once

// A function the page's script gives the module (web/vintrel-core.js).
#define VINTREL_IMPORTED(name) extern "C" __attribute__((import_module("env"), import_name(#name)))
