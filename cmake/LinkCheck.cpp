// The program of a layer's link check: nothing runs; linking it proves that every object of the
// layer's library finds its symbols in the layers it states (see zp_library).
int main() { return 0; }
