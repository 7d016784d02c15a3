# IRAF astutil.rvcorrect (Debian iraf-noao, Community IRAF 2.17) on the cases of barycentric_golden.txt: its
# heliocentric correction VHELIO (rvcorrect has no barycentric one). Made once with
#   USER=root HOME=$PWD irafcl < rvcorrect_golden.cl | grep '^rvc ' > rvcorrect_golden.txt
# Each site by its coordinates (observatory="obspars"; IRAF's longitude is west positive), the position as J2000
# (epoch=2000), the time UTC at mid-exposure (ut in sexagesimal hours), vobs=0 so that VHELIO is the correction to
# add to measured velocities. The printed value is the parameter's own, with every digit.
noao
astutil
observatory.name = "site"
observatory.timezone = 0
observatory.longitude = 105.82
observatory.latitude = 32.78
observatory.altitude = 2798
rvcorrect (year=2000, month=2, day=28, ut=6:37:37.740, ra=145.89219/15., dec=0.059372, epoch=2000, vobs=0, observatory="obspars", header=no, > "dev$null")
print ("rvc sdss-0266-51602-0031 ", rvcorrect.vhelio)
observatory.longitude = 70.40333333
observatory.latitude = -24.625
observatory.altitude = 2635
rvcorrect (year=2019, month=12, day=1, ut=3:00:00, ra=83.822083/15., dec=-5.391111, epoch=2000, vobs=0, observatory="obspars", header=no, > "dev$null")
print ("rvc paranal-2019 ", rvcorrect.vhelio)
observatory.longitude = 155.47833333
observatory.latitude = 19.82833333
observatory.altitude = 4160
rvcorrect (year=2010, month=8, day=15, ut=12:30:00, ra=10.684708/15., dec=41.26875, epoch=2000, vobs=0, observatory="obspars", header=no, > "dev$null")
print ("rvc keck-2010 ", rvcorrect.vhelio)
observatory.longitude = -20.81069444
observatory.latitude = -32.37944444
observatory.altitude = 1798
rvcorrect (year=2023, month=3, day=21, ut=20:00:00, ra=0.0/15., dec=-89.5, epoch=2000, vobs=0, observatory="obspars", header=no, > "dev$null")
print ("rvc saao-2023-pole ", rvcorrect.vhelio)
observatory.longitude = 17.88
observatory.latitude = 28.75833333
observatory.altitude = 2327
rvcorrect (year=2005, month=6, day=30, ut=23:59:59.5, ra=279.234735/15., dec=38.783689, epoch=2000, vobs=0, observatory="obspars", header=no, > "dev$null")
print ("rvc lapalma-2005 ", rvcorrect.vhelio)
logout
