# Tile-compressed 1-D spectra (RICE_1, GZIP_1, GZIP_2, PLIO_1) of 20000 integer pixels: far more values
# than the files have bytes. Run once with `/usr/bin/python3 make_compressed.py` in this folder (astropy 5.2).
import numpy as np
from astropy.io import fits

pixels = 20000
flux = (1000 + np.arange(pixels) % 7).astype(np.int32)
for kind in ["RICE_1", "GZIP_1", "GZIP_2", "PLIO_1"]:
    header = fits.Header()
    header["CRVAL1"] = 6000.0
    header["CDELT1"] = 0.5
    header["CRPIX1"] = 1.0
    header["CTYPE1"] = "LINEAR"
    hdu = fits.CompImageHDU(data=flux, header=header, compression_type=kind)
    fits.HDUList([fits.PrimaryHDU(), hdu]).writeto(kind.lower() + ".fits", overwrite=True)
    back = fits.open(kind.lower() + ".fits")[1].data
    assert (back == flux).all()
