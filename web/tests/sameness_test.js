// The same seeded clicks through the native core (build/bin/replay) and the
// WebAssembly core under node: every field, notice, report line, figure,
// plot hash and the CSV must come out the same, line for line.
//   node sameness_test.js <repository root>
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");

const root = path.resolve(process.argv[2] || path.join(__dirname, "../.."));
const seeds = { tarsil: "7", wendor: "11", mureth: "5" };
// Programs whose WebAssembly results are known to differ from native,
// reported on every run, not hidden; one that comes out the same is told so,
// to be taken off this list. None: the extended format is the same on both.
const expectedToDiffer = new Set([]);

function firstDifference(a, b) {
  const x = a.split("\n");
  const y = b.split("\n");
  for (let i = 0; i < Math.max(x.length, y.length); ++i) {
    if (x[i] !== y[i]) return `line ${i + 1}: native "${x[i]}", WebAssembly "${y[i]}"`;
  }
  return "";
}

require(path.join(root, "build-web/wasm/bin/demos.js"))().then((core) => {
  let passed = 0;
  let failed = 0;
  let expected = 0;
  for (const [file, seed] of Object.entries(seeds)) {
    const program = file[0].toUpperCase() + file.slice(1);
    const script = path.join(__dirname, "sequences", `${file}.txt`);
    const native = execFileSync(path.join(root, "build/bin/replay"), [program, seed, script], { encoding: "utf8" });
    const wasm = core.replay(program, seed, fs.readFileSync(script, "utf8"));
    const difference = native === wasm ? "" : firstDifference(native, wasm);
    if (!difference) {
      ++passed;
      const note = expectedToDiffer.has(program) ? " (expected to differ: take it off the list)" : "";
      console.log(`PASS ${program}: ${native.split("\n").length} lines the same${note}`);
    } else if (expectedToDiffer.has(program)) {
      ++expected;
      console.log(`EXPECTED FAILURE ${program}: WebAssembly differs from native, ${difference}`);
    } else {
      ++failed;
      console.log(`FAIL ${program}: ${difference}`);
    }
  }
  // A session step saves the state and goes on in a fresh program that
  // loaded it: the last action must show what it shows without the break.
  const lastAction = (text) => text.slice(text.lastIndexOf("\n> act"));
  for (const [file, seed] of Object.entries(seeds)) {
    const program = file[0].toUpperCase() + file.slice(1);
    const script = fs.readFileSync(path.join(__dirname, "sequences", `${file}.txt`), "utf8");
    const unbroken = script.split("\n").filter((line) => line !== "session").join("\n");
    const broken = core.replay(program, seed, script);
    const same = script !== unbroken && !broken.includes("\nrefused ") &&
      lastAction(broken) === lastAction(core.replay(program, seed, unbroken));
    if (same) ++passed;
    else ++failed;
    console.log(`${same ? "PASS" : "FAIL"} ${program}: after a session saved and loaded, the same as without the break`);
  }
  console.log(`sameness: ${passed} passed, ${failed} failed, ${expected} expected failures`);
  process.exitCode = failed > 0 ? 1 : 0;
});
