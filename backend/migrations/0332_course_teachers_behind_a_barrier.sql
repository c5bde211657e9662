-- The view of the caller's teachers' names runs as its owner (it reads kullanicilar past its
-- row rule), so its own condition must be applied before anything a caller adds: as a security
-- barrier, a condition of the caller's query that is not leakproof (a failing cast of full_name,
-- say, whose error message would print the name) is evaluated only on the rows of the caller's
-- teachers, whatever plan the caller forces.
alter view public.kurs_lehrkraefte set (security_barrier = true);
