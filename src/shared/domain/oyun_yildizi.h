#pragma once

/** The stars of a finished game run for the lives left of the starting lives: 3 from 70 %, 2 from 40 %, 1 from 1 %. */
int oyunYildizi(int kalanCan, int baslangicCan);
