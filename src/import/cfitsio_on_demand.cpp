// cfitsio brings in libcurl and its TLS, Kerberos and LDAP libraries: some thirty shared libraries
// whose loading and relocation would cost every start of the program several milliseconds, although
// only FITS import and export use them. So the program is not linked against cfitsio: these
// definitions of the cfitsio functions it calls open the library the first time one of them runs and
// forward to the library's own function.
#include "import/imported_spectrum.h"

#include <fitsio.h>

#include <dlfcn.h>

#include <string>

namespace {

// Opens the library on the first call only. C++ runs the initialisation of the static once, even
// when two threads arrive together, and the second thread waits for the first. If the lambda
// throws, the static stays unset and the next call tries dlopen again.
void* cfitsioLibrary()
{
    static void* const library = [] {
        // RTLD_NOW resolves the library's undefined symbols at once, so a missing dependency fails
        // here with the loader's reason instead of inside a later call. RTLD_LOCAL keeps the
        // library's symbols from binding the references of libraries loaded afterwards. The
        // library's name comes from the build macro SPECDESK_CFITSIO_LIBRARY.
        void* opened = dlopen(SPECDESK_CFITSIO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        // dlerror is read right after the failure, before another dl call can replace its message,
        // and the exception carries that reason.
        if (opened == nullptr)
            throw SpectrumFormatError(std::string("the FITS library cannot be loaded: ") + dlerror());
        return opened;
    }();
    // The handle is never passed to dlclose, so the function pointers taken from it stay valid
    // until the program ends.
    return library;
}

// Function is the exact function type from fitsio.h, because the macro passes decltype of the
// function being defined. The returned pointer is therefore called with the declared parameters
// and result.
template <typename Function> Function* cfitsioFunction(const char* name)
{
    // Opens the library first if that is needed, so a load failure comes out of whichever wrapper
    // runs first.
    void* function = dlsym(cfitsioLibrary(), name);
    // A symbol the library lacks throws with its name, for example "the FITS library has no
    // ffghadll".
    if (function == nullptr)
        throw SpectrumFormatError(std::string("the FITS library has no ") + name);
    // POSIX requires a dlsym result to be convertible to a function pointer; C++ alone leaves that
    // conversion conditionally supported.
    return reinterpret_cast<Function*>(function);
}

} // namespace

// Defines cfitsio's `name` (declared in fitsio.h with these parameters) as a call of the library's own.
#define SPECDESK_CFITSIO_ON_DEMAND(Result, name, parameters, arguments)                                      \
    Result name parameters                                                                                   \
    {                                                                                                        \
        static auto* const library = cfitsioFunction<decltype(name)>(#name);                                 \
        return library arguments;                                                                            \
    }

using Reallocate = void* (*)(void*, size_t);

// Each expansion defines a function with cfitsio's own name and parameters, matching its
// declaration in fitsio.h, which gives these functions C linkage, so callers of cfitsio link
// against these definitions. The function's local static pointer is looked up by name on its first
// call, which also opens the library if no earlier call did; later calls go straight to the
// library. A lookup that throws leaves that static unset, so the next call looks again. Reallocate
// has realloc's signature, for the callback of ffomem and ffimem.
SPECDESK_CFITSIO_ON_DEMAND(int, ffomem,
                           (fitsfile * *fptr, const char* name, int mode, void** buffptr, size_t* buffsize,
                            size_t deltasize, Reallocate mem_realloc, int* status),
                           (fptr, name, mode, buffptr, buffsize, deltasize, mem_realloc, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffimem,
                           (fitsfile * *fptr, void** buffptr, size_t* buffsize, size_t deltasize,
                            Reallocate mem_realloc, int* status),
                           (fptr, buffptr, buffsize, deltasize, mem_realloc, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffdkopn, (fitsfile * *fptr, const char* name, int mode, int* status),
                           (fptr, name, mode, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffclos, (fitsfile * fptr, int* status), (fptr, status))
SPECDESK_CFITSIO_ON_DEMAND(void, ffgerr, (int status, char* errtext), (status, errtext))
SPECDESK_CFITSIO_ON_DEMAND(void, ffcmsg, (void), ())
SPECDESK_CFITSIO_ON_DEMAND(int, ffgky,
                           (fitsfile * fptr, int datatype, const char* keyname, void* value, char* comm,
                            int* status),
                           (fptr, datatype, keyname, value, comm, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffuky,
                           (fitsfile * fptr, int datatype, const char* keyname, void* value, const char* comm,
                            int* status),
                           (fptr, datatype, keyname, value, comm, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffukys,
                           (fitsfile * fptr, const char* keyname, const char* value, const char* comm,
                            int* status),
                           (fptr, keyname, value, comm, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffukyd,
                           (fitsfile * fptr, const char* keyname, double value, int decim, const char* comm,
                            int* status),
                           (fptr, keyname, value, decim, comm, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffghadll,
                           (fitsfile * fptr, LONGLONG* headstart, LONGLONG* datastart, LONGLONG* dataend,
                            int* status),
                           (fptr, headstart, datastart, dataend, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffgidm, (fitsfile * fptr, int* naxis, int* status), (fptr, naxis, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffgiszll, (fitsfile * fptr, int nlen, LONGLONG* naxes, int* status),
                           (fptr, nlen, naxes, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffmahd, (fitsfile * fptr, int hdunum, int* exttype, int* status),
                           (fptr, hdunum, exttype, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffthdu, (fitsfile * fptr, int* nhdu, int* status), (fptr, nhdu, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffcrim, (fitsfile * fptr, int bitpix, int naxis, long* naxes, int* status),
                           (fptr, bitpix, naxis, naxes, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffcrtb,
                           (fitsfile * fptr, int tbltype, LONGLONG naxis2, int tfields, char** ttype,
                            char** tform, char** tunit, const char* extname, int* status),
                           (fptr, tbltype, naxis2, tfields, ttype, tform, tunit, extname, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffgtcl,
                           (fitsfile * fptr, int colnum, int* typecode, long* repeat, long* width,
                            int* status),
                           (fptr, colnum, typecode, repeat, width, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffgncl, (fitsfile * fptr, int* ncols, int* status), (fptr, ncols, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffgnrwll, (fitsfile * fptr, LONGLONG* nrows, int* status),
                           (fptr, nrows, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffgpv,
                           (fitsfile * fptr, int datatype, LONGLONG firstelem, LONGLONG nelem, void* nulval,
                            void* array, int* anynul, int* status),
                           (fptr, datatype, firstelem, nelem, nulval, array, anynul, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffgcv,
                           (fitsfile * fptr, int datatype, int colnum, LONGLONG firstrow, LONGLONG firstelem,
                            LONGLONG nelem, void* nulval, void* array, int* anynul, int* status),
                           (fptr, datatype, colnum, firstrow, firstelem, nelem, nulval, array, anynul,
                            status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffppr,
                           (fitsfile * fptr, int datatype, LONGLONG firstelem, LONGLONG nelem, void* array,
                            int* status),
                           (fptr, datatype, firstelem, nelem, array, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffpcl,
                           (fitsfile * fptr, int datatype, int colnum, LONGLONG firstrow, LONGLONG firstelem,
                            LONGLONG nelem, void* array, int* status),
                           (fptr, datatype, colnum, firstrow, firstelem, nelem, array, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffghsp, (fitsfile * fptr, int* nexist, int* nmore, int* status),
                           (fptr, nexist, nmore, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffgkyn,
                           (fitsfile * fptr, int nkey, char* keyname, char* keyval, char* comm, int* status),
                           (fptr, nkey, keyname, keyval, comm, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffprec, (fitsfile * fptr, const char* card, int* status),
                           (fptr, card, status))
SPECDESK_CFITSIO_ON_DEMAND(int, ffmkky,
                           (const char* keyname, char* keyval, const char* comm, char* card, int* status),
                           (keyname, keyval, comm, card, status))
SPECDESK_CFITSIO_ON_DEMAND(int, fits_is_compressed_image, (fitsfile * fptr, int* status), (fptr, status))
