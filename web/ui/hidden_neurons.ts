// Wendor's hidden-neuron lines: a canvas of their own laid over the decision
// map's canvas, so that the map's pixels, its pictures and the CSV never
// get them. The core gives the segments (five values each: the ends in the
// map's pixels and the 0x00BBGGRR colour); this only draws them, as the
// desktop's view does: a white outline under each line, every outline first.
// Hidden, they are not asked of the core at all; shown, they are asked at
// once and after every action.

const HiddenLineWidth = 2;
const HiddenOutlineWidth = 4;

class HiddenNeuronLines {
  readonly canvas = document.createElement("canvas");
  private shownNow = false;
  private lines = new Float64Array(0);

  constructor(map: HTMLCanvasElement, private readonly fetch: () => Float64Array) {
    this.canvas.width = map.width;
    this.canvas.height = map.height;
    this.canvas.className = "overlay";
    this.canvas.setAttribute("aria-hidden", "true");
    for (const side of ["left", "top", "width", "height"] as const) this.canvas.style[side] = map.style[side];
    map.after(this.canvas);
  }

  get shown(): boolean {
    return this.shownNow;
  }

  set shown(on: boolean) {
    this.shownNow = on;
    if (on) this.lines = this.fetch();
    this.draw();
  }

  // After an action: the network's lines as they stand now, while shown.
  refresh(): void {
    if (this.shownNow) this.update(this.fetch());
  }

  // The lines a long run's progress hands over.
  update(lines: Float64Array): void {
    this.lines = lines;
    this.draw();
  }

  private draw(): void {
    const context = this.canvas.getContext("2d")!;
    context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    if (!this.shownNow) return;
    context.lineCap = "butt";
    const stroke = (width: number, colour: (at: number) => string): void => {
      context.lineWidth = width;
      for (let at = 0; at + 5 <= this.lines.length; at += 5) {
        context.strokeStyle = colour(at);
        context.beginPath();
        context.moveTo(this.lines[at], this.lines[at + 1]);
        context.lineTo(this.lines[at + 2], this.lines[at + 3]);
        context.stroke();
      }
    };
    stroke(HiddenOutlineWidth, () => "#ffffff");
    stroke(HiddenLineWidth, (at) => cssColour(this.lines[at + 4]));
  }
}
