# IRAF disptrans (Debian iraf-noao) air <-> vacuum, for comparison with the IAU formula. In a folder holding
# vac.txt (two columns, 3800 to 9000 Angstrom every 10 Angstrom, Y 1):
#   /usr/bin/python3 -c "print('\n'.join('%.1f 1.0' % (3800 + 10 * i) for i in range(521)))" > vac.txt
#   USER=$USER HOME=$PWD irafcl < disptrans.cl
# then every 20th line of air_list.txt and back_list.txt makes disptrans_golden.txt.
noao
onedspec
rspectext ("vac.txt", "vac", title="", flux=no, dtype="interp")
disptrans ("vac", "air", "angstroms", linearize=no, error=0.00001, air="vac2air", t=15., p=760., f=4.)
disptrans ("vac", "back", "angstroms", linearize=no, error=0.00001, air="air2vac", t=15., p=760., f=4.)
wspectext ("air", "air_list.txt", header=no, wformat="%.10f")
wspectext ("back", "back_list.txt", header=no, wformat="%.10f")
logout
