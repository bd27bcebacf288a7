// The chart of learning in "Objaśnienia": the core's curves drawn as SVG
// lines over shared axes, with the core's axis titles. Plain SVG, so that
// it scales with the page's zoom as the rest of the window does.

interface ChartLine {
  name: string;
  at: number[];
  mean: number[];
}

class CurveChart {
  readonly element: SVGSVGElement;
  private static readonly svg = "http://www.w3.org/2000/svg";
  // The same two colours as the desktop's chart: Okabe-Ito blue and vermillion.
  private static readonly colours = ["#0072B2", "#D55E00"];
  private static readonly width = 400;
  private static readonly height = 170;
  private static readonly plot = { left: 52, right: 380, top: 22, bottom: 128 };

  constructor(private readonly program: CoreProgram) {
    this.element = CurveChart.make("svg") as SVGSVGElement;
    this.element.setAttribute("class", "curve");
    this.element.setAttribute("viewBox", `0 0 ${CurveChart.width} ${CurveChart.height}`);
    this.element.setAttribute("role", "img");
    this.element.setAttribute("aria-label", "Krzywa uczenia");
  }

  refresh(): void {
    const lines = this.lines();
    const p = CurveChart.plot;
    let xMax = 1;
    let yMax = 0;
    for (const line of lines) {
      for (const at of line.at) xMax = Math.max(xMax, at);
      for (const mean of line.mean) yMax = Math.max(yMax, mean);
    }
    yMax = CurveChart.nice(yMax > 0 ? yMax : 1);
    if (xMax > 10) xMax = CurveChart.nice(xMax);
    const x = (at: number) => p.left + (at / xMax) * (p.right - p.left);
    const y = (mean: number) => p.bottom - (mean / yMax) * (p.bottom - p.top);
    const parts: SVGElement[] = [];
    parts.push(CurveChart.line(p.left, p.bottom, p.right, p.bottom, "axis"));
    parts.push(CurveChart.line(p.left, p.top, p.left, p.bottom, "axis"));
    for (let i = 0; i <= 4; ++i) {
      const xv = (xMax * i) / 4;
      const yv = (yMax * i) / 4;
      parts.push(CurveChart.line(x(xv), p.bottom, x(xv), p.bottom + 4, "axis"));
      parts.push(CurveChart.text(x(xv), p.bottom + 15, CurveChart.number(xv), "middle"));
      parts.push(CurveChart.line(p.left - 4, y(yv), p.left, y(yv), "axis"));
      parts.push(CurveChart.text(p.left - 6, y(yv) + 4, CurveChart.number(yv), "end"));
    }
    parts.push(CurveChart.text((p.left + p.right) / 2, CurveChart.height - 8, this.program.curveAxisX(), "middle", "title"));
    const yTitle = CurveChart.text(12, (p.top + p.bottom) / 2, this.program.curveAxisY(), "middle", "title");
    yTitle.setAttribute("transform", `rotate(-90 12 ${(p.top + p.bottom) / 2})`);
    parts.push(yTitle);
    lines.forEach((line, index) => {
      const colour = CurveChart.colours[index % CurveChart.colours.length];
      const drawn = CurveChart.make("polyline");
      drawn.setAttribute("class", "line");
      drawn.setAttribute("fill", "none");
      drawn.setAttribute("stroke", colour);
      drawn.setAttribute("stroke-width", "2");
      drawn.setAttribute("points", line.at.map((at, i) => `${x(at).toFixed(2)},${y(line.mean[i]).toFixed(2)}`).join(" "));
      // The numbers behind the line, as the CSV writes them.
      drawn.setAttribute("data-name", line.name);
      drawn.setAttribute("data-values", line.at.map((at, i) => `${at}:${line.mean[i]}`).join(" "));
      parts.push(drawn);
      // A single line is named by the y axis already.
      if (lines.length > 1) {
        const keyX = p.left + 8 + index * 170;
        parts.push(CurveChart.line(keyX, 10, keyX + 16, 10, "key", colour));
        parts.push(CurveChart.text(keyX + 20, 14, line.name, "start"));
      }
    });
    this.element.replaceChildren(...parts);
  }

  private lines(): ChartLine[] {
    const list = this.program.curveLines();
    const lines: ChartLine[] = [];
    for (let i = 0; i < list.size(); ++i) {
      const core = list.get(i);
      lines.push({ name: core.name, at: CurveChart.numbers(core.at), mean: CurveChart.numbers(core.mean) });
    }
    list.delete();
    return lines;
  }

  private static numbers(list: CoreList<number>): number[] {
    const values: number[] = [];
    for (let i = 0; i < list.size(); ++i) values.push(list.get(i));
    list.delete();
    return values;
  }

  // 1, 2 or 5 times a power of ten, at least `value`.
  private static nice(value: number): number {
    const power = Math.pow(10, Math.floor(Math.log10(value)));
    for (const step of [1, 2, 5, 10]) if (step * power >= value) return step * power;
    return 10 * power;
  }

  private static number(value: number): string {
    return value.toLocaleString(document.documentElement.lang || undefined, { maximumSignificantDigits: 3 });
  }

  private static make(name: string): SVGElement {
    return document.createElementNS(CurveChart.svg, name) as SVGElement;
  }

  private static line(x1: number, y1: number, x2: number, y2: number, kind: string, colour = "#000000"): SVGElement {
    const line = CurveChart.make("line");
    line.setAttribute("class", kind);
    for (const [name, value] of [["x1", x1], ["y1", y1], ["x2", x2], ["y2", y2]] as const) line.setAttribute(name, value.toFixed(2));
    line.setAttribute("stroke", colour);
    line.setAttribute("stroke-width", kind === "key" ? "2" : "1");
    return line;
  }

  private static text(x: number, y: number, content: string, anchor: string, kind = "label"): SVGElement {
    const text = CurveChart.make("text");
    text.setAttribute("class", kind);
    text.setAttribute("x", x.toFixed(2));
    text.setAttribute("y", y.toFixed(2));
    text.setAttribute("text-anchor", anchor);
    text.textContent = content;
    return text;
  }
}
