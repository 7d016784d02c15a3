# The pipeline of bench_pipeline in IRAF (noao.onedspec), for compare_pipeline.sh: the table becomes a
# spectrum, is divided by a straight (order 2 Legendre) continuum, shifted to z = 0 from z = 0.1, and
# both results are written as text. Run from a folder holding table.txt.
noao
onedspec
rspectext ("table.txt", "spec", title="", flux=no, dtype="interp")
continuum ("spec", "norm", type="ratio", function="legendre", order=2, interactive=no, low_reject=0., high_reject=0., niterate=0)
dopcor ("spec", "shifted", 0.1, isvelocity=no, dispersion=yes, flux=no)
wspectext ("norm", "norm.txt", header=no)
wspectext ("shifted", "shifted.txt", header=no)
logout
