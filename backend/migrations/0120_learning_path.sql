-- The learning path: courses and their members (as far as the path reads them),
-- paths, their steps and each learner's progress on a step.
--
-- Path content (lernpfad, lernpfad_adim) is read-only for clients. A learner
-- reads only their own course memberships and their own progress rows, and
-- writes only their own progress rows; guests write nothing.
--
-- A step's progress never goes back: once "tamam" it stays "tamam", and its
-- counter never decreases. The trigger below holds this for every write, so a
-- client whose progress read failed (and who therefore believes the step is
-- still open) cannot reopen it, and two overlapping writes (the upsert locks
-- the row) keep the larger counter.

-- Courses: only what the path needs; the course screens add what they need.
create table public.kurs (
  id uuid primary key default gen_random_uuid(),
  name text,
  beschreibung text,
  cefr_level text,
  lehrer_id uuid references public.kullanicilar (id) on delete set null,
  is_active boolean not null default true,
  created_at timestamptz not null default now()
);

create table public.kurs_enrollment (
  kurs_id uuid not null references public.kurs (id) on delete cascade,
  schueler_id uuid not null references auth.users (id) on delete cascade,
  is_active boolean not null default true,
  joined_at timestamptz not null default now(),
  primary key (kurs_id, schueler_id)
);
create index kurs_enrollment_schueler_idx on public.kurs_enrollment (schueler_id) where is_active;

create table public.lernpfad (
  id uuid primary key default gen_random_uuid(),
  kurs_id uuid references public.kurs (id) on delete cascade,
  -- "sistem" marks the general path that every learner without a course path follows
  kaynak text,
  baslik text,
  is_active boolean not null default true,
  olusturma_tarihi timestamptz default now()
);
create index lernpfad_kurs_idx on public.lernpfad (kurs_id, olusturma_tarihi desc nulls last) where is_active;
create index lernpfad_kaynak_idx on public.lernpfad (kaynak) where is_active;

create table public.lernpfad_adim (
  id uuid primary key default gen_random_uuid(),
  pfad_id uuid not null references public.lernpfad (id) on delete cascade,
  sira integer not null,
  adim_tipi text not null,
  baslik text not null default '',
  blok text,
  parametre jsonb,
  gecis jsonb,
  grup_sira integer,
  grup_adi text,
  grup_hedef text,
  is_active boolean not null default true,
  unique (pfad_id, sira)
);

create table public.user_lernpfad_ilerleme (
  user_id uuid not null default auth.uid() references public.kullanicilar (id) on delete cascade,
  adim_id uuid not null references public.lernpfad_adim (id) on delete cascade,
  sayac integer not null default 0,
  durum text not null default 'acik' check (durum in ('acik', 'tamam')),
  guncelleme timestamptz not null default now(),
  primary key (user_id, adim_id)
);
create index user_lernpfad_ilerleme_adim_idx on public.user_lernpfad_ilerleme (adim_id);

-- Progress only moves forward, whatever the client sends.
create function ic.lernpfad_ilerleme_ileri() returns trigger
language plpgsql
set search_path = pg_catalog, public
as $$
begin
  if old.durum = 'tamam' then
    new.durum := 'tamam';
  end if;
  new.sayac := greatest(old.sayac, coalesce(new.sayac, 0));
  return new;
end
$$;
revoke all on function ic.lernpfad_ilerleme_ileri() from public, anon, authenticated;

create trigger lernpfad_ilerleme_ileri
  before update on public.user_lernpfad_ilerleme
  for each row execute function ic.lernpfad_ilerleme_ileri();

-- Row-level security.
alter table public.kurs enable row level security;
alter table public.kurs_enrollment enable row level security;
alter table public.lernpfad enable row level security;
alter table public.lernpfad_adim enable row level security;
alter table public.user_lernpfad_ilerleme enable row level security;

revoke all on public.kurs, public.kurs_enrollment, public.lernpfad, public.lernpfad_adim,
  public.user_lernpfad_ilerleme from public, anon, authenticated;

create policy kendi_okuma on public.kurs_enrollment for select to authenticated
  using (schueler_id = (select auth.uid()));
grant select on public.kurs_enrollment to authenticated;

create policy uye_okuma on public.kurs for select to authenticated
  using (lehrer_id = (select auth.uid())
         or exists (select 1 from public.kurs_enrollment e
                     where e.kurs_id = kurs.id and e.schueler_id = (select auth.uid())));
grant select on public.kurs to authenticated;

create policy okuma on public.lernpfad for select to authenticated using (true);
create policy okuma on public.lernpfad_adim for select to authenticated using (true);
grant select on public.lernpfad, public.lernpfad_adim to authenticated;

create policy kendi_okuma on public.user_lernpfad_ilerleme for select to authenticated
  using (user_id = (select auth.uid()));
create policy kendi_ekleme on public.user_lernpfad_ilerleme for insert to authenticated
  with check (user_id = (select auth.uid()) and not (select ic.misafir_mi()));
create policy kendi_guncelleme on public.user_lernpfad_ilerleme for update to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()) and not (select ic.misafir_mi()));
grant select, insert, update on public.user_lernpfad_ilerleme to authenticated;
