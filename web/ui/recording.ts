// Recording what a plot, or every plot side by side, shows, as an animated
// GIF that repeats without end: the picture when it starts, one frame at
// every refresh, the picture when it stops (chosen again, or at the end of
// the next action), with the real time between frames. The frames are kept
// by the core's recorder, the desktop's own, in the module's memory: each
// shows at least 40 ms (a sooner picture takes the frame's place, except the
// first frame's), an unchanged picture adds nothing, the last shows 2 s, and
// at the cap of bytes the recording takes no more. The browser has no GIF
// encoder of its own, so the file is written here: a palette of each
// frame's own colours (exact, no dithering; a frame of more than 256 colours
// cannot be written) and the format's LZW compression.

interface RecordedFrame {
  pixels: Uint32Array;  // the core's 0x00BBGGRR
  startMs: number;
}

// A recording's frames in the core. Views of its pixels are valid until the
// next picture, which may grow the module's memory.
class FrameCollector {
  // The module the frames live in, the page's.
  static core?: Core;
  private readonly recorder: CoreFrameRecorder;

  // `byteCap` is the core's when not given.
  constructor(readonly width: number, readonly height: number, byteCap?: number) {
    const core = FrameCollector.core!;
    this.recorder = byteCap === undefined ? new core.FrameRecorder(width, height)
      : new core.FrameRecorder(width, height, byteCap);
  }

  get full(): boolean {
    return this.recorder.full();
  }

  // A picture of the page's own, copied into the core.
  add(pixels: Uint32Array, nowMs: number): void {
    this.recorder.picture().set(pixels);
    this.recorder.add(nowMs);
  }

  // The program's plots `plots`, left to right, read where the core keeps them.
  addPlots(program: CoreProgram, plots: number[], nowMs: number): void {
    this.recorder.addPlots(program, plots, nowMs);
  }

  // The frames so far, or all of them once finished.
  get frames(): RecordedFrame[] {
    const recorder = this.recorder;
    return Array.from({ length: recorder.frameCount() },
      (_, i) => ({ pixels: recorder.framePixels(i), startMs: recorder.frameStartMs(i) }));
  }

  // Takes no more pictures; gives when the last frame stops showing.
  finish(): number {
    this.recorder.finish();
    return this.recorder.endMs();
  }

  // Frees the frames.
  delete(): void {
    this.recorder.delete();
  }
}

// The format's variable-length LZW, codes packed from the low bit up.
function lzw(indices: Uint8Array, minCodeSize: number): number[] {
  const out: number[] = [];
  let accumulator = 0;
  let bits = 0;
  const clear = 1 << minCodeSize;
  const end = clear + 1;
  let size = minCodeSize + 1;
  let next = end + 1;
  let table = new Map<number, number>();
  let resetSize = false;
  const emit = (code: number): void => {
    accumulator |= code << bits;
    bits += size;
    while (bits >= 8) {
      out.push(accumulator & 0xff);
      accumulator >>>= 8;
      bits -= 8;
    }
    // The decoder widens its codes once the table outgrows them.
    if (resetSize) {
      size = minCodeSize + 1;
      resetSize = false;
    } else if (next > (1 << size) - 1 && size < 12) {
      size++;
    }
  };
  emit(clear);
  let prefix = indices[0];
  for (let i = 1; i < indices.length; i++) {
    const k = indices[i];
    const key = (prefix << 8) | k;
    const code = table.get(key);
    if (code !== undefined) {
      prefix = code;
      continue;
    }
    emit(prefix);
    if (next < 4096) {
      table.set(key, next++);
    } else {
      table = new Map();
      next = end + 1;
      resetSize = true;
      emit(clear);
    }
    prefix = k;
  }
  emit(prefix);
  emit(end);
  if (bits > 0) out.push(accumulator & 0xff);
  return out;
}

// The animated GIF of `frames`, or why it cannot be written.
function encodeGif(width: number, height: number, frames: RecordedFrame[], endMs: number): Uint8Array | string {
  const bytes: number[] = [];
  const word = (n: number): void => void bytes.push(n & 0xff, (n >> 8) & 0xff);
  for (const c of "GIF89a") bytes.push(c.charCodeAt(0));
  word(width);
  word(height);
  bytes.push(0, 0, 0);  // no global palette
  bytes.push(0x21, 0xff, 11);
  for (const c of "NETSCAPE2.0") bytes.push(c.charCodeAt(0));
  bytes.push(3, 1, 0, 0, 0);  // repeat without end
  const origin = frames[0].startMs;
  // Hundredths since the first frame, rounded, so that rounding never adds up.
  const hundredths = (ms: number): number => Math.floor((ms - origin + 5) / 10);
  for (let f = 0; f < frames.length; f++) {
    const colours = [...new Set(frames[f].pixels)].map((c) => c & 0xffffff).sort((a, b) => a - b);
    const unique = [...new Set(colours)];
    if (unique.length > 256) {
      return `Klatka ${f + 1} ma ${unique.length} kolorów, a GIF mieści najwyżej 256.`;
    }
    const index = new Map(unique.map((c, i) => [c, i]));
    let depth = 1;
    while (1 << depth < unique.length) depth++;
    const stop = f + 1 < frames.length ? frames[f + 1].startMs : endMs;
    const delay = Math.min(65535, hundredths(stop) - hundredths(frames[f].startMs));
    bytes.push(0x21, 0xf9, 4, 1 << 2);  // nothing left of the frame before
    word(delay);
    bytes.push(0, 0);
    bytes.push(0x2c);
    word(0);
    word(0);
    word(width);
    word(height);
    bytes.push(0x80 | (depth - 1));
    for (let i = 0; i < 1 << depth; i++) {
      const c = unique[i] ?? 0;
      bytes.push(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    }
    const minCodeSize = Math.max(2, depth);
    const indices = new Uint8Array(frames[f].pixels.length);
    frames[f].pixels.forEach((p, i) => { indices[i] = index.get(p & 0xffffff)!; });
    bytes.push(minCodeSize);
    const data = lzw(indices, minCodeSize);
    for (let at = 0; at < data.length; at += 255) {
      const block = data.slice(at, at + 255);
      bytes.push(block.length, ...block);
    }
    bytes.push(0);
  }
  bytes.push(0x3b);
  return new Uint8Array(bytes);
}

// Records the plots of `source`, a program named `program`, each a square of
// `side` pixels.
class Recording {
  private frames: FrameCollector | null = null;
  private plots: number[] = [];
  // Milliseconds on a clock that never goes back.
  clock: () => number = () => Math.round(performance.now());

  constructor(private readonly program: string, private readonly side: number,
    private readonly source: CoreProgram, private readonly message: (text: string) => Promise<void>) {}

  get active(): boolean {
    return this.frames !== null;
  }

  get itemText(): string {
    return this.active ? "Zatrzymaj nagrywanie" : "Nagraj…";
  }

  // Starts recording plots `plots` (every plot, left to right), or stops a
  // recording.
  async toggle(plots: number[]): Promise<void> {
    if (this.active) {
      await this.stop();
      return;
    }
    this.plots = plots;
    this.frames = new FrameCollector(this.side * plots.length, this.side);
    this.frame();
  }

  // The plots show something new.
  frame(): void {
    if (!this.frames || this.frames.full) return;
    this.frames.addPlots(this.source, this.plots, this.clock());
  }

  async runEnded(): Promise<void> {
    if (this.active) await this.stop();
  }

  private async stop(): Promise<void> {
    this.frame();
    const frames = this.frames!;
    this.frames = null;
    const endMs = frames.finish();
    const gif = encodeGif(frames.width, frames.height, frames.frames, endMs);
    frames.delete();
    if (typeof gif === "string") {
      await this.message(`Nie udało się zapisać nagrania.\n${gif}`);
      return;
    }
    let text = "";
    for (let at = 0; at < gif.length; at += 0x8000) text += String.fromCharCode(...gif.subarray(at, at + 0x8000));
    download(proposedFileName(this.program, "gif"), `data:image/gif;base64,${btoa(text)}`);
  }
}

// The plot menu's item, whose text follows the recording.
function recordingItem(recording: Recording, choose: () => void): MenuItem {
  return { get text() { return recording.itemText; }, key: "Ctrl+R", choose };
}
