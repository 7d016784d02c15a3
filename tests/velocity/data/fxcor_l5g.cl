# IRAF rv.fxcor (Debian iraf-noao) on the pair, for comparison. Run from a folder holding the two tables:
#   USER=$USER HOME=$PWD irafcl < fxcor_l5g.cl
# It gives (fx.txt): SHIFT 0.567 px, HGHT 0.92, FWHM 1674.74 km/s, TDR 95.76, VREL 33.8641, VERR 13.594 km/s.
# specdesk on the same pair: VREL 38.74, error 3.51 (rvsao convention), r 15.2, FWHM 151.2 km/s.
noao
onedspec
rspectext ("l5g_template.txt", "tmpl", title="", flux=no, dtype="interp")
rspectext ("l5g_shifted_37_5.txt", "obj", title="", flux=no, dtype="interp")
rv
fxcor ("obj", "tmpl", output="fx", interactive=no, verbose="long", osample="*", rsample="*", apodize=0.2, function="gaussian", width=INDEF, window=INDEF, continuum="both", filter="none", rebin="smallest", pixcorr=no, background=0., observatory="kpno", imupdate=no, graphics="stdgcur", ccftype="text")
logout
