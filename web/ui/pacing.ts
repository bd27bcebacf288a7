// A run one sample at a time, as the desktop's: Krok, Odtwarzaj/Pauza and
// the pace at the top of Objaśnienia, and what the latest sample did. The
// run is the core's usual one; while it waits after a sample the page only
// sets the core's pace request (it may not call in until the run is over).
const PaceLastPosition = 300;

class Pacing {
  readonly panel = document.createElement("div");
  private readonly stepButton = document.createElement("button");
  private readonly playButton = document.createElement("button");
  private readonly slider = document.createElement("input");
  private readonly paceLabel = document.createElement("output");
  private readonly details = document.createElement("div");
  private readonly request: PaceRequest = { active: false, mode: "step", granted: 0, perSecond: 10 };
  // What the window does once the paced run has ended (a reset, a close).
  private after: (() => void) | undefined;
  // How far the paced run in progress, or the last one, had come at its last wait.
  done = 0;
  // Each position's pace and its text, asked of the core once: while a run
  // waits the page may not call in.
  private readonly paces: number[] = [];
  private readonly paceTexts = new Map<number, string>();

  // `startRun` starts the run button's run and resolves when it has ended.
  constructor(
    core: Core,
    private readonly startRun: () => Promise<void>,
    private readonly showSample: (plots: Uint32Array[], marks: number[], spoken: string, announce: boolean) => void,
  ) {
    core.pace = this.request;
    for (let position = 0; position <= PaceLastPosition; ++position) {
      const pace = core.paceFromPosition(position);
      this.paces.push(pace);
      this.paceTexts.set(pace, core.paceText(pace));
    }
    this.panel.className = "pacing";
    this.panel.id = "pacing";
    this.stepButton.type = "button";
    this.stepButton.id = "paceStep";
    this.stepButton.textContent = "Krok";
    this.stepButton.setAttribute("aria-keyshortcuts", "F7");
    this.stepButton.title = "F7";
    this.playButton.type = "button";
    this.playButton.id = "pacePlay";
    this.playButton.setAttribute("aria-keyshortcuts", "F8");
    this.playButton.title = "F8";
    this.slider.type = "range";
    this.slider.id = "paceSlider";
    this.slider.min = "0";
    this.slider.max = String(PaceLastPosition);
    this.slider.setAttribute("aria-label", "Tempo");
    this.slider.value = String(core.paceToPosition(this.request.perSecond));
    this.paceLabel.id = "paceValue";
    this.details.id = "sampleDetails";
    this.details.className = "sample-details";
    this.details.setAttribute("aria-label", "Ta próbka");
    const controls = document.createElement("div");
    controls.className = "pace-controls";
    controls.append(this.stepButton, this.playButton, this.slider, this.paceLabel);
    this.panel.append(controls, this.details);
    this.stepButton.addEventListener("click", () => this.step());
    this.playButton.addEventListener("click", () => this.togglePlay());
    this.slider.addEventListener("input", () => {
      this.request.perSecond = this.paces[Number(this.slider.value)];
      this.showState();
    });
    core.onPacedSample = (done, _total, plots, details, spoken, announce, marks) => {
      this.done = done;
      this.details.textContent = details;
      this.showSample(plots, marks, spoken, announce);
    };
    this.showState();
  }

  get active(): boolean {
    return this.request.active;
  }

  // One sample: the next of the paced run, or the first of a new one. While
  // playing it pauses.
  step(): void {
    if (!this.request.active) void this.run("step");
    else if (this.request.mode === "play") this.setMode("step");
    else if (this.request.mode === "step") this.request.granted += 1;
  }

  togglePlay(): void {
    if (!this.request.active) void this.run("play");
    else if (this.request.mode === "play" || this.request.mode === "step")
      this.setMode(this.request.mode === "play" ? "step" : "play");
  }

  // The rest of the run at once.
  finish(): void {
    if (this.request.active && this.request.mode !== "stop") this.request.mode = "finish";
  }

  // The run ends after the sample in progress; then `then`.
  stopThen(then: () => void): void {
    this.request.mode = "stop";
    this.after = then;
  }

  private setMode(mode: PaceRequest["mode"]): void {
    this.request.mode = mode;
    this.showState();
  }

  private async run(mode: PaceRequest["mode"]): Promise<void> {
    this.request.active = true;
    this.request.granted = 0;
    this.done = 0;
    this.setMode(mode);
    try {
      await this.startRun();
    } finally {
      this.request.active = false;
      this.setMode("step");
      const after = this.after;
      this.after = undefined;
      after?.();
    }
  }

  private showState(): void {
    this.playButton.textContent = this.request.active && this.request.mode === "play" ? "Pauza" : "Odtwarzaj";
    this.paceLabel.textContent = this.paceTexts.get(this.request.perSecond) ?? "";
    this.slider.setAttribute("aria-valuetext", this.paceLabel.textContent);
  }
}

// The latest sample ringed over a plot's canvas (its raster stays as it is).
function ringSamples(canvas: HTMLCanvasElement, marks: number[]): void {
  const context = canvas.getContext("2d");
  if (!context) return;
  for (let i = 0; i + 1 < marks.length; i += 2) {
    for (const [colour, width] of [["#ffffff", 4], ["#ff00ff", 2]] as const) {
      context.strokeStyle = colour;
      context.lineWidth = width;
      context.beginPath();
      context.arc(marks[i] + 0.5, marks[i + 1] + 0.5, 6, 0, 2 * Math.PI);
      context.stroke();
    }
  }
}
