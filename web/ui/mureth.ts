// Mureth's page: which control starts which of the core's actions. Enter in
// the class-count field resets before it trains.
startProgramPage({
  name: "Mureth",
  buttons: { btnRun: "run", SpeedButton1: "voronoi", btnReset: "reset" },
  enter: { edtNLoop: "run", edtNClass: "reset-run" },
  plotClick: "run",
  keys: [...standardKeys(), { key: "F6", does: "voronoi", name: "Wykres Voronoia" }],
});
