// The same seeded clicks through the native core (build/bin/replay) and the
// WebAssembly core under node: every field, notice, report line, figure,
// plot hash and the CSV must come out the same, line for line. And the
// same pictures and times through the desktop's recorder
// (build/bin/replay_frames) and the page's own recording script: the same
// frames, pixels and times.
//   node sameness_test.js <repository root>
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const vm = require("vm");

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

// The frames script (see web/tools/replay_frames.cpp) through the page's
// FrameCollector, loaded from the site's script as the page loads it,
// printed as replay_frames prints the desktop's.
function pageFrames(core, script) {
  vm.runInThisContext(fs.readFileSync(path.join(root, "build-web/ui/recording.js"), "utf8"));
  const FrameCollector = vm.runInThisContext("FrameCollector");
  FrameCollector.core = core;
  const hash = (pixels) => {
    let h = 2166136261;
    for (const p of pixels) h = Math.imul(h ^ p, 16777619) >>> 0;
    return h.toString(16).padStart(8, "0");
  };
  let out = "";
  let collector = null;
  for (const line of script.split("\n")) {
    const [step, ...words] = line.trim().split(/\s+/);
    if (!step || step.startsWith("#")) continue;
    if (step === "record") {
      const [width, height, cap] = words.map(Number);
      collector?.delete();
      collector = cap === undefined ? new FrameCollector(width, height) : new FrameCollector(width, height, cap);
      out += `record ${width} ${height}\n`;
    } else if (step === "show" && collector) {
      const colour = parseInt(words[0], 16);
      const at = Number(words[1]);
      const picture = new Uint32Array(collector.width * collector.height).fill((0xff000000 | colour) >>> 0);
      if (words[2] !== undefined) picture[Number(words[2])] = (0xff000000 | (colour ^ 0xffffff)) >>> 0;
      collector.add(picture, at);
      out += `show ${at}: ${collector.frames.length} frames${collector.full ? ", full" : ""}\n`;
    } else if (step === "finish" && collector) {
      const endMs = collector.finish();
      const kept = collector.frames;
      kept.forEach((frame, f) => {
        const duration = (f + 1 < kept.length ? kept[f + 1].startMs : endMs) - frame.startMs;
        out += `frame ${f} start ${frame.startMs} duration ${duration} pixels ${hash(frame.pixels)}\n`;
      });
      out += `end ${endMs}\n`;
    } else {
      out += `unknown step ${line}\n`;
    }
  }
  collector?.delete();
  return out;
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
  const frames = path.join(__dirname, "sequences", "frames.txt");
  const native = execFileSync(path.join(root, "build/bin/replay_frames"), [frames], { encoding: "utf8" });
  const page = pageFrames(core, fs.readFileSync(frames, "utf8"));
  const difference = native === page ? "" : firstDifference(native, page);
  if (difference) ++failed;
  else ++passed;
  console.log(difference ? `FAIL recording: the page's frames differ, ${difference}`
    : `PASS recording: the page keeps the desktop's frames, ${native.split("\n").length} lines the same`);
  console.log(`sameness: ${passed} passed, ${failed} failed, ${expected} expected failures`);
  process.exitCode = failed > 0 ? 1 : 0;
});
