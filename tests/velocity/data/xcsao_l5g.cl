# rvsao xcsao (Debian iraf-rvsao 2.8.5) on the pair, for comparison. Run from a folder holding the two tables:
#   USER=root HOME=$PWD irafcl < xcsao_l5g.cl | grep '^obj '
# xcsao's defaults (spline3 rebinning to 2048 log-lambda bins, continuum spline3 of order 10 with rejection,
# Fourier filter 5/20/125/250, a parabola over the top half of the peak) and no velocity corrections from headers
# (the tables have none); first with the cosine bell over 0.2 of each end, as ours, then with its own 0.05.
# report_mode=2 prints: object, template, R, cz (km/s), error (km/s), peak height, peak width (km/s). It gives
#   obj tmpl 91.88 35.834 1.402 0.967 172.084   (bell_window=0.2)
#   obj tmpl 118.17 36.581 1.257 0.969 197.238  (bell_window=0.05)
noao
onedspec
rspectext ("l5g_template.txt", "tmpl", title="", flux=no, dtype="interp")
rspectext ("l5g_shifted_37_5.txt", "obj", title="", flux=no, dtype="interp")
rvsao
xcsao ("obj", templates="tmpl", bell_window=0.2, report_mode=2, displot=no, logfiles="STDOUT", svel_corr="none", tvel_corr="none", xcor_file=no, curmode=no)
xcsao ("obj", templates="tmpl", report_mode=2, displot=no, logfiles="STDOUT", svel_corr="none", tvel_corr="none", xcor_file=no, curmode=no)
logout
