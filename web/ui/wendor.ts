// Wendor's page: which control starts which of the core's actions.
startProgramPage({
  name: "Wendor",
  buttons: { btnRun: "run", btnReset: "reset" },
  enter: { edtN: "run", edtEpoch: "run", edtIterCount: "run" },
  plotClick: "run",
  keys: standardKeys(),
  hiddenNeurons: true,
});
