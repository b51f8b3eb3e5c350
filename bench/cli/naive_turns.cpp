// The batch work as a user would write it at first: getline, strtod and
// printf("%.15g"), with no error handling. The baseline vintrel-turns --batch
// is measured against.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main()
{
    char* line = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&line, &capacity, stdin)) > 0) {
        if (line[length - 1] == '\n') {
            line[length - 1] = '\0';
        }
        double values[5];
        char* next = line;
        for (double& value : values) {
            value = strtod(next, &next);
            if (*next == ',') {
                ++next;
            }
        }
        const double frequencyHz = values[0] * 1000;
        const double coreAreaM2 = values[1] * 0.000001;
        const double fluxDensityT = values[2] * 0.001;
        printf("%s,%.15g\n", line, (values[4] * values[3]) / ((frequencyHz * coreAreaM2) * fluxDensityT));
    }
    free(line);
    return 0;
}
