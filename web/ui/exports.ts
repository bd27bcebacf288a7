// What the plot menu and the export keys hand out: a plot's picture (or all
// plots side by side, no gap, as the desktop's window picture) as PNG, and
// the core's CSV, each as a download or, for a picture, on the clipboard.
// The pixels are the core's rasters, copied without scaling.

// The core's 0x00BBGGRR values are, byte by byte, R, G, B and a zero:
// canvas order once the zero becomes an opaque alpha. Whole words at a time,
// which every browser's little-endian layout allows.
function fillImage(image: ImageData, pixels: Uint32Array): ImageData {
  const words = new Uint32Array(image.data.buffer, image.data.byteOffset, image.width * image.height);
  for (let i = 0; i < words.length; ++i) words[i] = pixels[i] | 0xff000000;
  return image;
}

function rasterImage(pixels: Uint32Array, width: number, height: number): ImageData {
  return fillImage(new ImageData(width, height), pixels);
}

// Each canvas keeps its image, so a refresh allocates nothing.
const canvasImages = new WeakMap<HTMLCanvasElement, ImageData>();

function paintRaster(canvas: HTMLCanvasElement, pixels: Uint32Array): void {
  let image = canvasImages.get(canvas);
  if (!image) {
    image = new ImageData(canvas.width, canvas.height);
    canvasImages.set(canvas, image);
  }
  canvas.getContext("2d")!.putImageData(fillImage(image, pixels), 0, 0);
  delete canvas.dataset.marks;
}

// Marks over a painted raster, never in it: a magenta cross on a white
// outline for each x, y pair, as the desktop's view draws them; the points
// drawn stay in the canvas's data-marks until the next plain paint.
const MarkArm = 4;

function paintMarks(canvas: HTMLCanvasElement, points: number[]): void {
  if (points.length === 0) {
    delete canvas.dataset.marks;
    return;
  }
  const context = canvas.getContext("2d")!;
  context.lineCap = "square";
  const shown: string[] = [];
  for (let i = 0; i + 1 < points.length; i += 2) {
    const [px, py] = [points[i], points[i + 1]];
    if (px < -MarkArm || py < -MarkArm || px > canvas.width + MarkArm || py > canvas.height + MarkArm) continue;
    // Pixel centres, so that the one-pixel line stays crisp.
    const [x, y] = [px + 0.5, py + 0.5];
    for (const [colour, width] of [["#ffffff", 3], ["#ff00ff", 1]] as const) {
      context.strokeStyle = colour;
      context.lineWidth = width;
      context.beginPath();
      context.moveTo(x - MarkArm, y - MarkArm);
      context.lineTo(x + MarkArm, y + MarkArm);
      context.moveTo(x - MarkArm, y + MarkArm);
      context.lineTo(x + MarkArm, y - MarkArm);
      context.stroke();
    }
    shown.push(`${px},${py}`);
  }
  canvas.dataset.marks = shown.join(" ");
}

// The given square rasters of `side` pixels left to right on one canvas.
function pictureOf(rasters: Uint32Array[], side: number): HTMLCanvasElement {
  const picture = document.createElement("canvas");
  picture.width = side * rasters.length;
  picture.height = side;
  const context = picture.getContext("2d")!;
  rasters.forEach((pixels, index) => context.putImageData(rasterImage(pixels, side, side), index * side, 0));
  return picture;
}

// As the desktop proposes: the program's name and the minute, "tarsil-20240131-0915.png".
function proposedFileName(program: string, suffix: string, now = new Date()): string {
  const two = (n: number): string => String(n).padStart(2, "0");
  const stamp = `${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}-${two(now.getHours())}${two(now.getMinutes())}`;
  return `${program.toLowerCase()}-${stamp}.${suffix}`;
}

// A data: address, as the page's policy allows no other kind of link.
function download(name: string, address: string): void {
  const link = document.createElement("a");
  link.href = address;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
}

function savePicture(program: string, picture: HTMLCanvasElement): void {
  download(proposedFileName(program, "png"), picture.toDataURL("image/png"));
}

function saveCsv(program: string, csv: string): void {
  download(proposedFileName(program, "csv"), `data:text/csv;charset=utf-8,${encodeURIComponent(csv)}`);
}

// False when the browser keeps its clipboard from the page.
async function copyPicture(picture: HTMLCanvasElement): Promise<boolean> {
  try {
    if (!navigator.clipboard || typeof ClipboardItem === "undefined") return false;
    const png = await new Promise<Blob | null>((resolve) => picture.toBlob(resolve, "image/png"));
    if (!png) return false;
    await navigator.clipboard.write([new ClipboardItem({ "image/png": png })]);
    return true;
  } catch {
    return false;
  }
}
