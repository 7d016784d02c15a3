noao
onedspec
rspectext ("ngc4151.txt", "spec", title="", flux=no, dtype="linear", crval1=956.186, cdelt1=0.013)
rspectext ("ngc4151_smooth.txt", "smooth", title="", flux=no, dtype="linear", crval1=956.186, cdelt1=0.013)
sarith ("spec", "-", "smooth", "diff")
sarith ("spec", "/", "smooth", "ratio")
sarith ("spec", "*", "2.5", "times")
dispcor.log = no
dispcor ("spec", "lin", linearize=yes, database="", table="", w1=956.2, w2=INDEF, dw=0.0325, nw=115, flux=yes, blank=0., samedisp=no, global=no, confirm=no, listonly=no, verbose=yes)
dispcor.log = yes
dispcor ("spec", "log", linearize=yes, database="", table="", w1=956.2, w2=960.0, dw=INDEF, nw=100, flux=yes, blank=0., samedisp=no, global=no, confirm=no, listonly=no, verbose=yes)
wspectext ("diff", "sarith_diff.txt", header=no, wformat="%.4f")
wspectext ("ratio", "sarith_ratio.txt", header=no, wformat="%.4f")
wspectext ("times", "sarith_times2.5.txt", header=no, wformat="%.4f")
wspectext ("lin", "dispcor_linear.txt", header=no, wformat="%.10f")
wspectext ("log", "dispcor_log.txt", header=no, wformat="%.14f")
logout
