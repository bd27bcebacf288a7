// What the page's other scripts put in the global scope: the WebAssembly
// core (demos.js, built by Emscripten) and the data built from the layout
// tables and the desktop's pictures (site-data.js).

interface CoreList<T> {
  size(): number;
  get(index: number): T;
  delete(): void;
}

interface FigureLine {
  label: string;
  value: string;
  swatch: number;
}

// One refresh of a long run: the box's line, the rasters, the figures, and
// per plot the points to mark over it (x, y pairs).
interface RunView {
  done: number;
  total: number;
  line: string;
  plots: Uint32Array[];
  figures: FigureLine[];
  marks: number[][];
  lines: Float64Array;
}

interface CoreCurveLine {
  name: string;
  at: CoreList<number>;
  mean: CoreList<number>;
}

interface CoreProgram {
  field(name: string): string;
  setField(name: string, text: string): void;
  // A promise when the action yielded to the browser on its way.
  act(action: string): boolean | Promise<boolean>;
  takeNotices(): CoreList<string>;
  takeFailure(): string;
  plotCount(): number;
  plotPixels(index: number): Uint32Array;
  plotHash(index: number): string;
  report(): CoreList<string>;
  csv(): string;
  figures(): CoreList<FigureLine>;
  setSafeColours(on: boolean): void;
  // Lines over the last plot, five values each: x0, y0, x1, y1, 0x00BBGGRR colour.
  overlayLines(): Float64Array;
  safeColours(): boolean;
  // The whole state as a session file's text; reading one back gives ""
  // when it was taken, else why it was refused (nothing then changed).
  saveSession(): string;
  loadSession(text: string): string;
  // What "Objaśnienia" says, as HTML; the figures in words.
  legend(): string;
  // The chart of learning since the reset: its lines and its axes' titles.
  curveLines(): CoreList<CoreCurveLine>;
  curveAxisX(): string;
  curveAxisY(): string;
  spokenResult(): string;
  plotDescription(index: number): string;
  setDecimalSeparator(text: string): boolean;
}

// A recording's frames, kept by the desktop's rule (see recording.ts); the
// views are valid until the next picture. Freed with delete().
interface CoreFrameRecorder {
  // The buffer for a picture of the page's own, then added by add.
  picture(): Uint32Array;
  add(nowMs: number): void;
  addPlots(program: CoreProgram, plots: number[], nowMs: number): void;
  full(): boolean;
  frameCount(): number;
  framePixels(index: number): Uint32Array;
  frameStartMs(index: number): number;
  finish(): void;
  endMs(): number;
  delete(): void;
}

interface Core {
  // Set by the page: a long run's progress (the page may not call the core
  // until the run is over), and the request to stop it.
  onRunProgress?: (view: RunView) => void;
  stopRequested?: boolean;
  // A run one sample at a time: what the page asks of it, read by the core
  // while it waits, and each sample as it is taken.
  pace?: PaceRequest;
  onPacedSample?: (done: number, total: number, plots: Uint32Array[], details: string, spoken: string,
    announce: boolean, marks: number[]) => void;
  paceFromPosition(position: number): number;
  paceToPosition(samplesPerSecond: number): number;
  paceText(samplesPerSecond: number): string;
  startProgram(name: string, seed: string, separator: string): CoreProgram;
  placeBeside: PlaceBeside;
  replay(name: string, seed: string, script: string): string;
  // Width and height in pixels; the cap in bytes of pixels, else the core's.
  FrameRecorder: new (width: number, height: number, byteCap?: number) => CoreFrameRecorder;
}

interface ScreenSize {
  width: number;
  height: number;
}

interface ScreenRect extends ScreenSize {
  left: number;
  top: number;
}

// The core's placement of a helper window beside the main window.
type PlaceBeside = (main: ScreenRect, size: ScreenSize, desktop: ScreenRect, gap: number, plots: ScreenRect,
  smallest: ScreenSize) => ScreenRect;

declare function createDemos(): Promise<Core>;

interface LayoutFont {
  face: "sans" | "comic" | "mono";
  pixels: number;
  bold: boolean;
  colour: number;
}

interface LayoutControl {
  name: string;
  kind: "panel" | "plot" | "label" | "field" | "memo" | "button" | "picture";
  parent: string;
  left: number;
  top: number;
  width: number;
  height: number;
  text: string;
  font: LayoutFont;
  hint: string;
  picture: string;
}

interface LayoutWindow {
  program: string;
  caption: string;
  width: number;
  height: number;
  controls: LayoutControl[];
  aboutCaption: string;
  aboutLabel: string;
  tabOrder: string[];
}

declare const SITE_DATA: {
  windows: Record<string, LayoutWindow>;
  about: { width: number; height: number; timerMs: number; controls: LayoutControl[] };
  explanations: { width: number; height: number; gap: number; smallestWidth: number; smallestHeight: number };
  hintDelayMs: number;
  hintDurationMs: number;
  pictures: Record<string, string>;
};

interface PaceRequest {
  active: boolean;
  mode: "step" | "play" | "finish" | "stop";
  granted: number;
  perSecond: number;
}
