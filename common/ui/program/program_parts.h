#pragma once

// What a program's header needs to declare the program. Each program
// declares in its namespace, by one rule:
// - a struct <Name>Program holding, in the order they come to life, its
//   generator, its demo's state (for the program's whole life), its main
//   window and the start-up about box that is never shown;
// - <Name>Description: what --help and --version say about it;
// - Create<Name>(options): builds the program as it starts, with the main
//   window not yet shown, `options` coming from the command line; main and
//   the window tests start it the same way.

#include <memory>

#include "common/core/random_source.h"
#include "common/ui/about/info_form.h"
#include "common/ui/program/command_line.h"
